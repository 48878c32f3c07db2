/*	A project built through the condition, schedule and output lists: on a copy of Wall1D
	the user adds an initial condition, a schedule, an output with a new output grid, a contact
	and a field condition, assigns them and saves; the console solver's initialisation accepts the
	file, and the reopened project shows the same lists.
*/
#include <cstdlib>
#include <fstream>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <VALLORN_Project.h>

#include <VallornGuiTestSupport.h>

#include "VlrConstructionGraphicsView.h"
#include "VlrModalTestSupport.h"
#include "VlrProjectTestSupport.h"
#include "VlrCCSelectorWidget.h"

using namespace VallornGuiTest;
using namespace VlrModalTest;

namespace {

class EndToEnd : public VlrProjectTest::UndoFixture {
protected:
	QWidget * dock(const char * name) { return m_window->findChild<QDockWidget *>(name)->widget(); }
	QAction * action(QWidget * l, const char * name) { return l->findChild<QAction *>(name); }
	QTableWidget * table(QWidget * l) { return l->findChild<QTableWidget *>("tableWidget"); }
};


TEST_F(EndToEnd, ListsBuildAProjectTheSolverInitialises) {
	const QString file = VlrProjectTest::copyExample(m_tmp.m_path / "w", "Wall1D");
	handler().loadProject(nullptr, file, true);
	ASSERT_TRUE(handler().isValid());
	VlrConstructionGraphicsView * view = m_window->findChild<VlrConstructionGraphicsView *>();
	const unsigned int columns = view->m_columnCount;
	ASSERT_GE(columns, 3u);
	const std::size_t ics = project().conditions.initialConditions.size();
	const std::size_t outputs = project().outputs.files.size();
	const std::size_t grids = project().outputs.grids.size();
	const std::size_t schedules = project().conditions.schedules.size();

	// an initial temperature of 15 C on every cell
	QWidget * ic = dock("ICDockWidget");
	withModal([&]() { action(ic, "actionAdd")->trigger(); }, [&](QDialog * d) {
		typeInto(d, "lineEditValue", "15");
		EXPECT_EQ(pressOk(d), QString());
	});
	table(ic)->setCurrentCell(table(ic)->rowCount() - 1, 1);
	view->setSelectionRect(KOR::rectangle<unsigned int>(0, 0, columns - 1, 0));
	action(ic, "actionAssign")->trigger();

	// a schedule of two days
	QWidget * s = dock("ScheduleDockWidget");
	withModal([&]() { action(s, "actionAdd")->trigger(); }, [&](QDialog * d) {
		d->findChild<QTableWidget *>("tableWidget")->item(1, 0)->setText("2 d");
		EXPECT_EQ(pressOk(d), QString());
	});

	// an output of the temperature on a new 2 h grid, assigned to the middle cell's elements
	QWidget * o = dock("OutputDockWidget");
	withModal([&]() { action(o, "actionAdd")->trigger(); }, [&](QDialog * d) {
		withModal([&]() { d->findChild<QPushButton *>("pushButtonCreateGrid")->click(); }, [&](QDialog * g) {
			g->findChild<QTableWidget *>("tableWidget")->item(3, 0)->setText("2 h");
			EXPECT_EQ(pressOk(g), QString());
		});
		EXPECT_EQ(pressOk(d), QString());
	});
	table(o)->setCurrentCell(table(o)->rowCount() - 1, 1);
	view->setSelectionRect(KOR::rectangle<unsigned int>(1, 0, 2, 0));
	action(o, "actionAssign")->trigger();

	// an additional heat resistance between the first two cells, through the contact editor
	QWidget * k = dock("KCDockWidget");
	withModal([&]() { action(k, "actionAdd")->trigger(); }, [&](QDialog * d) {
		typeInto(d, "lineEditName", "Joint");
		d->findChild<QComboBox *>("comboBoxType")->setCurrentIndex(VALLORN::ContactCond::C_AdditionalResistance);
		d->findChild<QCheckBox *>("checkBoxHeatFlow")->click();
		typeInto(d, "lineEditHeatFlowResistance", "0.1");
		EXPECT_EQ(pressOk(d), QString());
	});
	ASSERT_EQ(table(k)->rowCount(), 1);
	table(k)->setCurrentCell(0, 1);
	view->setSelectionRect(KOR::rectangle<unsigned int>(1, 0, 1, 0));
	ASSERT_TRUE(action(k, "actionAssignLeft")->isEnabled());
	action(k, "actionAssignLeft")->trigger();

	// a constant energy source on the schedule, through the field condition editor, on every cell
	QWidget * f = dock("FCDockWidget");
	const std::size_t fcs = project().conditions.fieldConditions.size();
	withModal([&]() { action(f, "actionAdd")->trigger(); }, [&](QDialog * d) {
		d->findChild<QComboBox *>("comboBoxSchedule")->setEditText(QString::fromStdString(project().conditions.schedules.back().m_name));
		d->findChild<VlrCCSelectorWidget *>("widgetCCSelectEnergySource")
			->findChild<QComboBox *>()->setEditText("5 W/m3");
		EXPECT_EQ(pressOk(d), QString());
	});
	ASSERT_EQ(project().conditions.fieldConditions.size(), fcs + 1);
	table(f)->setCurrentCell(int(fcs), 1);
	view->setSelectionRect(KOR::rectangle<unsigned int>(0, 0, columns - 1, 0));
	action(f, "actionAssign")->trigger();

	ASSERT_EQ(project().conditions.initialConditions.size(), ics + 1);
	ASSERT_EQ(project().outputs.files.size(), outputs + 1);
	ASSERT_EQ(project().outputs.grids.size(), grids + 1);
	ASSERT_EQ(project().conditions.schedules.size(), schedules + 1);
	const QString saved = QString::fromStdString((m_tmp.m_path / "w" / "Built.v6p").string());
	ASSERT_TRUE(handler().saveProject(nullptr, saved, false));

	// the console solver's initialisation accepts the file
	const std::string dir = (m_tmp.m_path / "w").string();
	const std::string cmd = "cd '" + dir + "' && timeout 300 '" VALLORN_SOLVER_EXE "' --test-init --num-threads=1 Built.v6p"
							" < /dev/null > init.out 2>&1";
	const int rc = std::system(cmd.c_str());
	std::ifstream log(dir + "/init.out");
	const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
	EXPECT_EQ(rc, 0) << text;

	// reopened, the lists show the same definitions
	handler().loadProject(nullptr, saved, true);
	ASSERT_TRUE(handler().isValid());
	EXPECT_EQ(table(ic)->rowCount(), int(ics + 1));
	EXPECT_EQ(table(ic)->item(int(ics), 1)->text(), QString("New initial condition"));
	EXPECT_FALSE(table(ic)->item(int(ics), 1)->font().italic());
	EXPECT_EQ(table(o)->item(int(outputs), 1)->text(), QString("New output"));
	EXPECT_FALSE(table(o)->item(int(outputs), 1)->font().italic());
	EXPECT_EQ(table(dock("OutputGridsDockWidget"))->rowCount(), int(grids + 1));
	EXPECT_EQ(table(s)->rowCount(), int(schedules + 1));
	EXPECT_EQ(table(k)->item(0, 1)->text(), QString("Joint"));
	EXPECT_EQ(table(f)->item(int(fcs), 1)->text(), QString("New field condition"));
	EXPECT_FALSE(table(f)->item(int(fcs), 1)->font().italic());
	EXPECT_EQ(project().conditions.fieldConditions.back().m_scheduleName, project().conditions.schedules.back().m_name);
	EXPECT_DOUBLE_EQ(project().conditions.contactConditions[0].m_para[VALLORN::ContactCond::P_HeatConductionResistance].m_value, 0.1);
	EXPECT_FALSE(table(k)->item(0, 1)->font().italic());
	EXPECT_EQ(project().outputs.grids.back().m_intervals[0].m_para[VALLORN::Interval::P_StepSize].m_value, 7200.0);
}

} // namespace
