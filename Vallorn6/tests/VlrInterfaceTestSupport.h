/*	What the interface list and editor tests share: the main window with the ExteriorWall example,
	the XML round trip of an interface through the project writer and reader, chart series, the
	saturation vapour pressure written out, and the conversion button answered box by box.
*/
#ifndef VlrInterfaceTestSupportH
#define VlrInterfaceTestSupportH

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDateTime>
#include <QDockWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <tinyxml.h>

#include <VALLORN_Interface.h>
#include <VALLORN_Project.h>

#include <Plv_LineSeriesContentModel.h>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrConstructionGraphicsView.h"
#include "VlrInterfaceEditDialog.h"
#include "VlrInterfaceListWidget.h"
#include "VlrMainWindow.h"
#include "VallornGuiTestSupport.h"
#include "VlrProjectTestSupport.h"

namespace VlrInterfaceTest {

using VALLORN::Interface;
using namespace VallornGuiTest;


/*! The XML form of an interface as the project writer puts it. */
inline std::string xmlOf(const Interface & iface) {
	TiXmlElement root("Interfaces");
	iface.writeXML(&root);
	TiXmlPrinter printer;
	root.Accept(&printer);
	return printer.CStr();
}

/*! The interface read back from its XML form (as the project reader does). */
inline Interface readBack(const Interface & iface) {
	TiXmlDocument doc;
	doc.Parse(xmlOf(iface).c_str());
	Interface read;
	read.readXML(doc.RootElement()->FirstChildElement("Interface"));
	return read;
}

/*! The main window with ExteriorWall loaded. */
class InterfaceFixture : public VlrProjectTest::UndoFixture {
protected:
	void SetUp() override {
		VlrProjectTest::UndoFixture::SetUp();
		const QString file = VlrProjectTest::copyExample(m_tmp.m_path / "ew", "ExteriorWall");
		handler().loadProject(nullptr, file, true);
		ASSERT_TRUE(handler().isValid());
		ASSERT_EQ(interfaces().size(), 2u);
		m_signals.clear();
	}
	std::vector<Interface> & interfaces() { return project().conditions.interfaces; }
	VlrInterfaceListWidget * list() {
		return qobject_cast<VlrInterfaceListWidget *>(m_window->findChild<QDockWidget *>("InterfaceDockWidget")->widget());
	}
	QTableWidget * table() { return list()->findChild<QTableWidget *>("tableWidget"); }
	QAction * listAction(const char * name) { return list()->findChild<QAction *>(name); }
	VlrConstructionGraphicsView * view() { return m_window->findChild<VlrConstructionGraphicsView *>(); }

	/*! Runs the list's action; fill gets the editor, which is then accepted or cancelled. */
	bool runAction(const char * action, const std::function<void(QDialog *)> & fill, bool accept) {
		return handleNextDialog([this, action]() { listAction(action)->trigger(); }, fill, accept);
	}
	/*! Runs a dialog of its own on iface. */
	bool runEditor(VlrInterfaceEditDialog & dlg, Interface & iface, int index, const std::function<void(QDialog *)> & fill,
				   bool accept) {
		bool res = false;
		handleNextDialog([&]() { res = dlg.edit(iface, index); }, fill, accept);
		return res;
	}
	static QComboBox * combo(QWidget * d, const char * name) { return d->findChild<QComboBox *>(name); }
	template <typename T = Wendle::ValidatingLineEdit>
	static T * field(QWidget * d, const char * name) { return d->findChild<T *>(name); }
	static void selectData(QComboBox * c, int data) { c->setCurrentIndex(c->findData(data)); }
	/*! OK pressed; the text of the message box it brought (empty when none). */
	static QString pressOk(QDialog * d) {
		MessageBoxSeen s = watchNextMessageBox([d]() { d->accept(); }, QMessageBox::Ok, nullptr, 500);
		return s.appeared ? s.text : QString();
	}
	void selectRow(int row) { table()->setCurrentCell(row, 1); }
};



inline std::vector<double> seriesY(PLV::LineSeriesContentModel * m, int series) {
	const int n = m->seriesData(series, PLV::AbstractLineSeriesModel::SeriesValueCount).toInt();
	return std::vector<double>(m->yValues(unsigned(series)), m->yValues(unsigned(series)) + n);
}

inline std::vector<double> seriesX(PLV::LineSeriesContentModel * m, int series) {
	const int n = m->seriesData(series, PLV::AbstractLineSeriesModel::SeriesValueCount).toInt();
	return std::vector<double>(m->xValues(unsigned(series)), m->xValues(unsigned(series)) + n);
}

/*! The x values of a series over time in days from the start of the axis: a date axis holds
	milliseconds since 1970, counted here from its zero date.
*/
inline std::vector<double> seriesDays(PLV::LineSeriesContentModel * m, int series) {
	std::vector<double> x = seriesX(m, series);
	if (m->axisData(PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisDateTimeEnabled).toBool()) {
		const double zero = double(m->axisData(PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisDateTimeZero)
									   .toDateTime().toMSecsSinceEpoch());
		for (double & v : x)
			v = (v - zero) / 86400000.0;
	}
	return x;
}

/*! True when the time axis of a preview over one year shows its months: a date axis from
	1 January to the next 1 January, no year in the month labels.
*/
inline bool showsMonthsOfAYear(PLV::LineSeriesContentModel * m) {
	using M = PLV::AbstractChartModel;
	if (!m->axisData(M::XAxis, M::AxisDateTimeEnabled).toBool() || m->axisData(M::XAxis, M::AxisAutoscale).toBool())
		return false;
	const QDateTime zero = m->axisData(M::XAxis, M::AxisDateTimeZero).toDateTime();
	const double day = 86400000.0;
	const double lo = (m->axisData(M::XAxis, M::AxisMinimum).toDouble() - double(zero.toMSecsSinceEpoch())) / day;
	const double hi = (m->axisData(M::XAxis, M::AxisMaximum).toDouble() - double(zero.toMSecsSinceEpoch())) / day;
	const QStringList formats = m->axisData(M::XAxis, M::AxisDateTimeFormats).toStringList();
	return zero.date().dayOfYear() == 1 && std::fabs(lo) < 1e-9 && std::fabs(hi - 365) < 1e-9 && formats.size() == 8
		   && formats[6] == "MMM" && formats[7] == "MMM";
}

/*! Saturation vapour pressure over water and ice, Pa, of a temperature in C (the polynomials of
	the foundation library, written out here).
*/
inline double psat(double tC) {
	static const double ICE[7] = { 6.109177956, 0.503469897, 0.01886013408, 4.176223716e-4, 5.82472028e-6, 4.838803174e-8,
								   1.838826904e-10 };
	static const double WATER[7] = { 6.107799961, 0.4436518521, 0.01428945805, 2.650648471e-4, 3.031240396e-6, 2.034080948e-8,
									 6.136820929e-11 };
	const double * c = tC + 273.15 < 273.1269 ? ICE : WATER;
	double p = 0;
	for (int i = 6; i >= 0; --i)
		p = p * tC + c[i];
	return 100 * p;
}



/*! The texts of the boxes one conversion brings up, in order, each answered with OK. */
inline QStringList convert(QDialog * d) {
	QStringList texts;
	std::function<void()> next;
	QPushButton * button = d->findChild<QPushButton *>("pushButtonConvertToDetailed");
	// every box is answered as it comes; the conversion runs inside the click
	QTimer answer;
	QObject::connect(&answer, &QTimer::timeout, [&texts]() {
		if (QMessageBox * box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
			texts << box->text();
			box->button(QMessageBox::Ok)->click();
		}
	});
	answer.start(20);
	button->click();
	answer.stop();
	return texts;
}

inline QStringList ccdFiles(const QString & dir) {
	return QDir(dir).entryList(QStringList() << "*.ccd", QDir::Files, QDir::Name);
}


} // namespace VlrInterfaceTest

#endif // VlrInterfaceTestSupportH
