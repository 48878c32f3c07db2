/*	Helpers of the material editor tests: base parameters set in code, a cell typed through a
	table's delegate, a base parameter's value cell typed into as a user does, and a dialog
	run with an action once the dialog itself is modal.
*/
#ifndef VlrMaterialEditTestSupportH
#define VlrMaterialEditTestSupportH

#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

#include <MM_KeywordList.h>
#include <MM_Material.h>

#include <Wendle_ValidatingLineEdit.h>

inline void setStorageParameter(MM::Material & m, int index, double value, const char * unit) {
	m.m_paraStorage[index].set(MM::KeywordList::Keyword("Material::ParaStorage", index), value, unit);
}

inline void setTransportParameter(MM::Material & m, int index, double value, const char * unit) {
	m.m_paraTransport[index].set(MM::KeywordList::Keyword("Material::ParaTransport", index), value, unit);
}

/*! A brick without functions: RHO 1800 kg/m3, CE 850 J/kgK, THETA_POR 0.35, THETA_EFF 0.3,
	LAMBDA 0.6 W/mK, MEW 10, KLEFF 1e-8 s.
*/
inline MM::Material brickWithBaseParameters() {
	MM::Material m;
	m.m_identification.m_name.setString("Test brick", "en");
	setStorageParameter(m, MM::Material::MP_RHO, 1800, "kg/m3");
	setStorageParameter(m, MM::Material::MP_CE, 850, "J/kgK");
	setStorageParameter(m, MM::Material::MP_THETA_POR, 0.35, "m3/m3");
	setStorageParameter(m, MM::Material::MP_THETA_EFF, 0.3, "m3/m3");
	setTransportParameter(m, MM::Material::MP_LAMBDA, 0.6, "W/mK");
	setTransportParameter(m, MM::Material::MP_MEW, 10, "-");
	setTransportParameter(m, MM::Material::MP_KLEFF, 1e-8, "s");
	return m;
}

/*! Types the text into a cell through the table's delegate and confirms it with Return. */
inline void editCell(QTableWidget * table, int row, int column, const QString & text) {
	table->setCurrentCell(row, column);
	table->editItem(table->item(row, column));
	Wendle::ValidatingLineEdit * edit = table->viewport()->findChild<Wendle::ValidatingLineEdit *>();
	ASSERT_NE(edit, nullptr);
	edit->selectAll();
	QTest::keyClicks(edit, text);
	QTest::keyClick(edit, Qt::Key_Return);
	// the delegate commits through a queued call; the closed editor then goes away, so that
	// the next edit finds its own
	QCoreApplication::processEvents();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/*! The row of a base parameter (its group and index kept in the value cell's data) in the
	material editor's parameter table; -1 when the table has none.
*/
inline int parameterRow(QTableWidget * table, int group, int index) {
	for (int r = 0; r < table->rowCount(); ++r)
		if (table->item(r, 1) != nullptr && table->item(r, 1)->data(Qt::UserRole).toInt() == index &&
			table->item(r, 1)->data(Qt::UserRole + 1).toInt() == group)
			return r;
	return -1;
}

/*! Double-clicks the value cell of the base parameter in the parameter table, types the text
	and presses Return, as a user does.
*/
inline void typeIntoParameterCell(QTableWidget * table, int group, int index, const QString & text) {
	const int row = parameterRow(table, group, index);
	ASSERT_GE(row, 0) << "no row of the parameter";
	table->scrollToItem(table->item(row, 1));
	const QPoint p = table->visualItemRect(table->item(row, 1)).center();
	QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, p);
	QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, p);
	QLineEdit * editor = nullptr;
	for (QLineEdit * e : table->viewport()->findChildren<QLineEdit *>())
		if (e->isVisible())
			editor = e;
	ASSERT_NE(editor, nullptr) << "no cell editor opened";
	editor->selectAll();
	QTest::keyClick(editor, Qt::Key_Delete);
	QTest::keyClicks(editor, text);
	const QPointer<QLineEdit> open(editor);
	QTest::keyClick(editor, Qt::Key_Return);
	// the view commits the editor's data and closes it in a queued call
	ASSERT_TRUE(VallornGuiTest::waitFor([&open]() { return open.isNull() || !open->isVisible(); }))
		<< "the cell editor stayed open";
}

/*! Calls run (which opens the dialog modally); act runs once the dialog itself is the active
	modal window (after any notice box that opening it shows).
*/
template <typename Result>
Result runWhenModal(QWidget * dialog, const std::function<Result()> & run, const std::function<void()> & act) {
	QTimer poll;
	poll.setInterval(20);
	QObject::connect(&poll, &QTimer::timeout, [&]() {
		if (QApplication::activeModalWidget() != dialog)
			return;
		poll.stop();
		act();
	});
	poll.start();
	return run();
}

#endif // VlrMaterialEditTestSupportH
