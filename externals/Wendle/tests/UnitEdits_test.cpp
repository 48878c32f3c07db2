/*	Number fields with units: the unit field keeps the physical value and its range when its
	unit is switched (by itself or by the unit manager); the parameter edit lists only the
	units that convert and gives parameters in the chosen unit; the preset combo box.
*/
#include <memory>

#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <KOR_Parameter.h>
#include <KOR_UnitList.h>

#include <Wendle_DisplayUnit.h>
#include <Wendle_ParameterEdit.h>
#include <Wendle_Style.h>
#include <Wendle_ValidatingLineEdit.h>
#include <Wendle_ValidatingLineEditUnit.h>
#include <Wendle_ValidatingLineEditUnitManager.h>
#include <Wendle_ValueInputComboBox.h>

namespace {

/*! Types a text into a line edit (replacing its text) and presses return. */
void typeInto(QLineEdit * edit, const QString & text) {
	edit->setFocus();
	edit->selectAll();
	QTest::keyClick(edit, Qt::Key_Delete);
	QTest::keyClicks(edit, text);
	QTest::keyClick(edit, Qt::Key_Return);
}

TEST(ValidatingLineEditUnit, ChangingTheUnitKeepsThePhysicalValueAndTheRange) {
	Wendle::ValidatingLineEditUnit edit;
	edit.setup(KOR::Unit("m"), 0.01, 2, QStringLiteral("0.01 m to 2 m"), true, true);
	edit.show();
	QSignalSpy finished(&edit, &Wendle::ValidatingLineEditUnit::editingFinishedSuccessfully);
	typeInto(edit.edit(), QStringLiteral("1.5"));
	EXPECT_EQ(finished.count(), 1);
	EXPECT_DOUBLE_EQ(edit.value(KOR::Unit("m")), 1.5);

	edit.changeUnit(KOR::Unit("mm"));
	EXPECT_EQ(edit.edit()->text(), QStringLiteral("1500"));
	EXPECT_DOUBLE_EQ(edit.value(KOR::Unit("m")), 1.5);
	EXPECT_DOUBLE_EQ(edit.value(KOR::Unit("cm")), 150);
	// the range came along: 2 m is the largest accepted, also in mm, with the bound itself
	typeInto(edit.edit(), QStringLiteral("2000"));
	EXPECT_TRUE(edit.isValid());
	typeInto(edit.edit(), QStringLiteral("2001"));
	EXPECT_FALSE(edit.isValid());
	typeInto(edit.edit(), QStringLiteral("10"));
	EXPECT_TRUE(edit.isValid());
	EXPECT_DOUBLE_EQ(edit.value(KOR::Unit("m")), 0.01);

	// a parameter in the shown unit, holding its value in the base unit
	KOR::Parameter p = edit.toParameter("Thickness");
	EXPECT_EQ(p.m_name, "Thickness");
	EXPECT_EQ(p.m_ioUnit.name(), "mm");
	EXPECT_DOUBLE_EQ(p.m_value, 0.01);

	// a unit of another quantity is ignored
	edit.changeUnit(KOR::Unit("C"));
	EXPECT_EQ(edit.unit().name(), "mm");
	EXPECT_EQ(edit.edit()->text(), QStringLiteral("10"));
}

TEST(ValidatingLineEditUnit, ARejectedTextStaysForTheUserWhenTheUnitChanges) {
	Wendle::ValidatingLineEditUnit edit;
	edit.setup(KOR::Unit("m"), 0, 1, QStringLiteral("0 m to 1 m"));
	edit.setValue(0.5, KOR::Unit("m"));
	edit.setText(QStringLiteral("abc"));
	edit.changeUnit(KOR::Unit("cm"));
	EXPECT_EQ(edit.edit()->text(), QStringLiteral("abc"));
	EXPECT_FALSE(edit.isValid());
	EXPECT_DOUBLE_EQ(edit.value(KOR::Unit("m")), 0.5); // the last accepted value
}

TEST(ValidatingLineEditUnitManager, SwitchesEveryRegisteredFieldOfTheQuantity) {
	Wendle::ValidatingLineEditUnitManager manager;
	Wendle::ValidatingLineEditUnit width;
	width.setup(KOR::Unit("m"), 0, 10, QStringLiteral("width"));
	width.setValue(0.25, KOR::Unit("m"));
	Wendle::ValidatingLineEditUnit temperature;
	temperature.setup(KOR::Unit("C"), -50, 100, QStringLiteral("temperature"));
	temperature.setValue(20, KOR::Unit("C"));
	manager.registerEdit(&width);
	manager.registerEdit(&temperature);
	{
		std::unique_ptr<Wendle::ValidatingLineEditUnit> gone(new Wendle::ValidatingLineEditUnit);
		gone->setup(KOR::Unit("m"), 0, 10, QStringLiteral("gone"));
		manager.registerEdit(gone.get());
		EXPECT_EQ(manager.count(), 3);
	}
	EXPECT_EQ(manager.count(), 2); // a deleted field drops out

	manager.changeUnit(KOR::Unit("cm"));
	EXPECT_EQ(width.unit().name(), "cm");
	EXPECT_EQ(width.edit()->text(), QStringLiteral("25"));
	EXPECT_EQ(temperature.unit().name(), "C");
	EXPECT_EQ(temperature.edit()->text(), QStringLiteral("20"));

	// a field registered later takes the manager's unit at once
	Wendle::ValidatingLineEditUnit late;
	late.setup(KOR::Unit("m"), 0, 10, QStringLiteral("late"));
	late.setValue(1, KOR::Unit("m"));
	manager.registerEdit(&late);
	EXPECT_EQ(late.edit()->text(), QStringLiteral("100"));
}

TEST(ParameterEdit, ListsOnlyConvertibleUnitsWithTheirIndexAsData) {
	QComboBox combo;
	Wendle::ParameterEdit edit;
	edit.setup(&combo, KOR::Unit("m"), 0, 5, QStringLiteral("0 m to 5 m"));
	std::vector<KOR::Unit> expected;
	KOR::UnitList::convertibleUnits(expected, KOR::Unit("m"), false);
	ASSERT_EQ(combo.count(), static_cast<int>(expected.size()));
	ASSERT_GT(combo.count(), 2);
	for (int i = 0; i < combo.count(); ++i) {
		const KOR::Unit u(combo.itemData(i).toUInt());
		EXPECT_EQ(combo.itemText(i), Wendle::displayUnit(QString::fromStdString(u.name())));
		EXPECT_EQ(u.baseUnitIndex(), KOR::Unit("m").baseUnitIndex()) << u.name();
	}
	EXPECT_EQ(combo.findText(QStringLiteral("C")), -1);
	EXPECT_EQ(combo.findText(QStringLiteral("kg")), -1);
	EXPECT_EQ(combo.currentText(), QStringLiteral("m"));

	// choosing another unit keeps the physical value; parameters come in the chosen unit
	edit.show();
	typeInto(&edit, QStringLiteral("1.2"));
	combo.setCurrentIndex(combo.findText(QStringLiteral("cm")));
	EXPECT_EQ(edit.text(), QStringLiteral("120"));
	KOR::Parameter p = edit.toParameter("Thickness");
	EXPECT_EQ(p.m_ioUnit.name(), "cm");
	EXPECT_DOUBLE_EQ(p.m_value, 1.2);
	EXPECT_DOUBLE_EQ(p.get_value("m"), 1.2);
	typeInto(&edit, QStringLiteral("600"));	// 6 m: out of range in any unit
	EXPECT_FALSE(edit.isValid());

	// a parameter shows in its own unit when the combo lists it, or in a unit asked for
	edit.setFromParameter(KOR::Parameter("Thickness", 250, "mm"));
	EXPECT_EQ(combo.currentText(), QStringLiteral("mm"));
	EXPECT_EQ(edit.text(), QStringLiteral("250"));
	edit.setFromParameter(KOR::Parameter("Thickness", 250, "mm"), KOR::Unit("m"));
	EXPECT_EQ(combo.currentText(), QStringLiteral("m"));
	EXPECT_EQ(edit.text(), QStringLiteral("0.25"));
	EXPECT_TRUE(edit.isValid());
}

TEST(ParameterEdit, PopulateUnitComboAlone) {
	QComboBox combo;
	Wendle::ParameterEdit::populateUnitCombo(&combo, KOR::Unit("C"));
	EXPECT_GE(combo.findText(QStringLiteral("K")), 0);
	EXPECT_EQ(combo.findText(QStringLiteral("m")), -1);
	// degrees Celsius shown as the reader writes them, the unit itself in the data
	EXPECT_EQ(combo.currentText(), QString::fromUtf8("\u00b0C"));
	EXPECT_EQ(combo.findText(QStringLiteral("C")), -1);
	EXPECT_EQ(combo.currentData().toUInt(), KOR::Unit("C").id());
}

TEST(ValueInputComboBox, PresetsTypedNumbersAndCheck) {
	Wendle::ValueInputComboBox box;
	box.addItem(QStringLiteral("Low (0.1)"), 0.1);
	box.addItem(QStringLiteral("High (0.9)"), 0.9);
	box.setup(0, 1, QStringLiteral("0 to 1"));
	box.show();
	QSignalSpy finished(&box, &Wendle::ValueInputComboBox::editingFinishedSuccessfully);

	box.setCurrentIndex(1);
	EXPECT_DOUBLE_EQ(box.value(), 0.9);
	EXPECT_TRUE(box.isValid());

	typeInto(box.lineEdit(), QStringLiteral("0.35"));
	EXPECT_DOUBLE_EQ(box.value(), 0.35);
	EXPECT_TRUE(box.isValid());
	EXPECT_GE(finished.count(), 1);

	const int before = finished.count();
	typeInto(box.lineEdit(), QStringLiteral("1.5"));
	EXPECT_FALSE(box.isValid());
	EXPECT_EQ(finished.count(), before);
	EXPECT_EQ(box.lineEdit()->palette().color(QPalette::Base), QColor(Wendle::Style::ErrorEditFieldBackground));

	// check() against a range of its own, with its message
	typeInto(box.lineEdit(), QStringLiteral("0.5"));
	EXPECT_TRUE(box.check(0, 0.5, true, true, QStringLiteral("at most 0.5")));
	EXPECT_FALSE(box.check(0, 0.5, true, false, QStringLiteral("below 0.5")));
	EXPECT_EQ(box.toolTip(), QStringLiteral("below 0.5"));

	// setValue picks the preset of that number, else shows the number
	box.setValue(0.1);
	EXPECT_EQ(box.currentText(), QStringLiteral("Low (0.1)"));
	box.setValue(0.42);
	EXPECT_EQ(box.currentText(), QStringLiteral("0.42"));
	box.setFromParameter(KOR::Parameter(), "-", 0.9);
	EXPECT_EQ(box.currentText(), QStringLiteral("High (0.9)"));
	box.setFromParameter(KOR::Parameter("Albedo", 20, "%"), "---", 0.9);
	EXPECT_DOUBLE_EQ(box.value(), 0.2);
}

} // namespace
