/*	Chart style files: the look of a chart's model written as XML, and applied to another
	chart with the setting groups the user chooses, role by role through the model's setters.
*/
#include "Plv_Chart.h"

#include <algorithm>
#include <memory>

#include <QMessageBox>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Path.h>
#include <KOR_Unit.h>
#include <KOR_XMLDocument.h>

#include "Plv_AbstractColorGridSeriesModel.h"
#include "Plv_AbstractLineSeriesModel.h"
#include "Plv_ChartFormatSelectionDialog.h"
#include "Plv_ChartStyleDummyModels.h"
#include "Plv_ExportFile.h"

namespace PLV {

namespace {

const char * const STYLE_NAMESPACE = "urn:vallorn:chartstyle:1";
const char * const FOUNDATION_NAMESPACE = "urn:vallorn:foundation:1";
const char * const XSI_NAMESPACE = "http://www.w3.org/2001/XMLSchema-instance";
const char * const READ_FUNC_ID = "[Project::readXML]";

const int NUM_AXIS_ROLES = 30;

/*! Base unit ids of two unit ids; false when either is no valid unit. */
bool sameBaseUnit(unsigned int a, unsigned int b) {
	// An invalid id makes the KOR::Unit constructor throw. Answering false lets the callers leave
	// out the roles that depend on the unit instead of giving up the whole style.
	try {
		return KOR::Unit(a).baseUnitIndex() == KOR::Unit(b).baseUnitIndex();
	}
	catch (...) {
		return false;
	}
}

bool isTimeUnit(unsigned int id) {
	try {
		// Accepts any unit that shares its base unit with the second, not just the second itself.
		return KOR::Unit(id).baseUnitIndex() == KOR::Unit("s").baseUnitIndex();
	}
	catch (...) {
		return false;
	}
}

unsigned int axisUnit(const AbstractChartModel & model, AbstractChartModel::AxisPosition position) {
	return model.axisData(position, AbstractChartModel::AxisUnit).toUInt();
}

/*! Copies the axis roles 0..29 of a position that skip() does not exclude. */
template <typename Skip>
void copyAxisRoles(const AbstractChartModel & from, AbstractChartModel & to, AbstractChartModel::AxisPosition position,
				   Skip skip)
{
	for (int role = 0; role < NUM_AXIS_ROLES; ++role)
		if (!skip(role))
			to.setAxisData(from.axisData(position, role), position, role);
}

} // namespace


// Builds the XML tree in memory, lets the model write its settings into it, and only then opens
// the export file. The result is that of writeExportFile(), whose callback reports success only if
// all bytes were written.
bool Chart::saveChartStyle(const QString & fileName) const {
	const char * chartType = nullptr;
	if (m_model != nullptr && m_model->chartType() == ChartSeriesInfos::LineSeries)
		chartType = "2D";
	else if (m_model != nullptr && m_model->chartType() == ChartSeriesInfos::ColorGridSeries)
		chartType = "3D";
	if (chartType == nullptr)
		return false;	// no style of other chart kinds: nothing written, and said so

	TiXmlDocument doc;
	// LinkEndChild() passes ownership to the parent node, so the elements created with new here
	// are freed with doc.
	doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
	auto * root = new TiXmlElement("KelvaneStyle");
	root->SetAttribute("xmlns", STYLE_NAMESPACE);
	root->SetAttribute("xmlns:xsi", XSI_NAMESPACE);
	root->SetAttribute("xmlns:KOR", FOUNDATION_NAMESPACE);
	root->SetAttribute("xsi:schemaLocation", std::string(STYLE_NAMESPACE) + " Kelvane.xsd");
	root->SetAttribute("fileVersion", "1.0");
	doc.LinkEndChild(root);
	auto * modelElement = new TiXmlElement("ChartModel");
	modelElement->SetAttribute("chartType", chartType);
	root->LinkEndChild(modelElement);
	m_model->writeXML(modelElement);

	TiXmlPrinter printer;
	doc.Accept(&printer);
	const QByteArray text(printer.CStr(), static_cast<int>(printer.Size()));
	return writeExportFile(fileName, [&](QIODevice & file) { return file.write(text) == text.size(); });
}


// Reads the style into a temporary model of the kind named in the file, asks the user which groups
// to take, and copies those roles into the chart's model. Errors while reading, and a cancelled
// dialog, leave the chart's model untouched.
void Chart::applyChartStyle(const QString & fileName) {
	if (m_model == nullptr) {
		reportFailedPrecondition("[Chart::applyChartStyle]", "m_model != nullptr");
		return;
	}
	std::unique_ptr<AbstractChartModel> dummy;
	// Tells the handler below whether updates are being held back and must be released.
	bool prohibited = false;
	try {
		TiXmlDocument doc;
		if (!KOR::loadXMLFile(doc, KOR::Path(fileName.toUtf8().toStdString()))) {
			// the parser counts lines from 1 already
			throw KOR::Exception(KOR::FormatText("Error in line %1 of project file '%2':\n%3")
									 .arg(std::max(doc.ErrorRow(), 1)).arg(fileName.toStdString()).arg(doc.ErrorDesc()),
								 READ_FUNC_ID);
		}
		const TiXmlElement * root = doc.RootElement();
		if (root == nullptr)
			return;
		if (std::string(root->Value()) != "KelvaneStyle")
			throw KOR::Exception("Expected KelvaneStyle as root node in XML file.", READ_FUNC_ID);
		const TiXmlElement * modelElement = root->FirstChildElement("ChartModel");
		if (modelElement == nullptr)
			return;
		const char * chartType = modelElement->Attribute("chartType");
		if (chartType == nullptr)
			throw KOR::Exception("Expected 'chartType' attribute in ChartModel tag.", READ_FUNC_ID);
		// Any type other than "2D" is read as a color grid style.
		const bool lineStyle = std::string(chartType) == "2D";
		if (lineStyle)
			dummy.reset(new LineSeriesDummyModel);
		else
			dummy.reset(new ColorGridSeriesDummyModel);
		dummy->readXML(modelElement);

		// The dialog is created on first use and kept for later calls, so the line format option
		// has to be set again for each style.
		if (m_formatDialog == nullptr)
			m_formatDialog = new ChartFormatSelectionDialog(this);
		m_formatDialog->setLineFormatOptionEnabled(lineStyle);
		if (m_formatDialog->exec() != QDialog::Accepted)
			return;
		const QSet<ChartFormatSelectionDialog::SettingsToTransfer> options = m_formatDialog->selectedOptions();
		const AbstractChartModel & from = *dummy;
		AbstractChartModel & to = *m_model;
		using Dlg = ChartFormatSelectionDialog;

		// Holds updates back while the roles are set one by one, so that the chart is redrawn once
		// at the end.
		prohibitUpdate();
		prohibited = true;
		if (options.contains(Dlg::GeneralSettings)) {
			for (int role : {1, 18, 19})
				to.setData(from.data(role), role);
		}
		if (options.contains(Dlg::LegendSettings)) {
			for (int role = 3; role <= 14; ++role)
				to.setData(from.data(role), role);
		}
		if (options.contains(Dlg::XAxisSettings)) {
			const unsigned int styleUnit = axisUnit(from, AbstractChartModel::XAxis);
			// the model refuses a date-time axis in a unit that is no time: both must be times
			const bool time = isTimeUnit(styleUnit) && isTimeUnit(axisUnit(to, AbstractChartModel::XAxis));
			const bool sameBase = sameBaseUnit(styleUnit, axisUnit(to, AbstractChartModel::XAxis));
			// Roles 1 and 2 are left out on all three axes. If the style's axis is in a time unit
			// and the chart's is not, roles 15 and 26 stay out too; with two time units both are
			// copied.
			copyAxisRoles(from, to, AbstractChartModel::XAxis, [&](int role) {
				return role == 1 || role == 2 || (role == 26 && !time) || (role == 15 && !sameBase);
			});
		}
		if (options.contains(Dlg::LeftYAxisSettings)) {
			const bool sameBase = sameBaseUnit(axisUnit(from, AbstractChartModel::YAxis), axisUnit(to, AbstractChartModel::YAxis));
			// Role 26 is never copied to a y axis, whatever the units are.
			copyAxisRoles(from, to, AbstractChartModel::YAxis, [&](int role) {
				return role == 1 || role == 2 || role == 26 || (role == 15 && !sameBase);
			});
		}
		if (options.contains(Dlg::RightYAxisSettings)) {
			const bool sameBase = sameBaseUnit(axisUnit(from, AbstractChartModel::Y2Axis), axisUnit(to, AbstractChartModel::Y2Axis));
			const bool colorGrid = to.chartType() == ChartSeriesInfos::ColorGridSeries;
			// The right axis has more conditions: with different base units roles 3 and 4 stay out
			// along with 15, and roles 5 and 19 are copied only to a color grid chart.
			copyAxisRoles(from, to, AbstractChartModel::Y2Axis, [&](int role) {
				if (role == 1 || role == 2 || role == 26)
					return true;
				if (!sameBase && (role == 15 || role == 3 || role == 4))
					return true;
				return !colorGrid && (role == 19 || role == 5);
			});
		}
		if (options.contains(Dlg::LineFormatSettings)) {
			// Series are matched by position and the surplus on either side is ignored: a style
			// with 5 series applied to a chart with 2 formats those 2.
			const int n = std::min(from.seriesCount(), to.seriesCount());
			for (int i = 0; i < n; ++i)
				for (int role : {3, 7, 8, 9, 11, 12, 14, 13, 15})
					to.setSeriesData(from.seriesData(i, role), i, role);
		}
		// The target must be a color grid as well. Roles 7 to 10 and 14 to 20 of the first series
		// are copied; 11 to 13 keep the chart's own values.
		if (options.contains(Dlg::ColorMapSettings) && to.chartType() == ChartSeriesInfos::ColorGridSeries) {
			for (int role = 7; role <= 20; ++role)
				if (role < 11 || role > 13)
					to.setSeriesData(from.seriesData(0, role), 0, role);
		}
		// Reset before the call, so that an exception thrown by the replot does not make the
		// handler release the updates a second time.
		prohibited = false;
		allowUpdateAndReplot();
	}
	catch (KOR::Exception & ex) {
		// Releases the updates if the failure came during copying. Roles set before it keep their
		// new values, as nothing is rolled back.
		if (prohibited)
			allowUpdateAndReplot();
		ex.writeMessageStackToError();
		QMessageBox::critical(this, QString(), tr("Error applying chart style from file"), QMessageBox::Ok);
	}
}

} // namespace PLV
