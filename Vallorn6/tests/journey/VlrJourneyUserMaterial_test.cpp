/*	Journey J3: a user opens the one-dimensional example Wall1D through the File menu, makes it
	a thermal calculation with the dry conductivities (Model Options: moisture balance off,
	"Use thermal conductivity of dry material (LAMBDA)") and runs it; then copies the database's
	mineral wool into the user database (material database window, Duplicate), lowers its
	thermal conductivity in the material editor from 0.04 to 0.03 W/mK, imports it into the
	project, puts it in place of the wall's mineral wool (material list, Replace) and runs again.

	The constant climate (outside 0 C, inside 20 C) makes the year's end a steady state, where
	the flux through the wall is 20 K / R with R = Rse + sum d/lambda + Rsi; the flux ratio of
	the two runs is R_before / R_after, both computed here from the layer table of the example.
*/
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <VALLORN_Project.h>

#include "VlrJourneySupport.h"
#include "VlrMainWindow.h"
#include "VlrMaterialDBWidget.h"
#include "VlrMaterialEditDialog.h"
#include "VlrMaterialEditTestSupport.h"
#include "VlrMaterialEditWidget.h"
#include "VlrMaterialListWidget.h"
#include "VlrMaterialReferenceEditDialog.h"
#include "VlrSettings.h"
#include "VlrWorkerQueue.h"

using namespace VlrJourney;

namespace {

/*! One step for the next modal window that appears. */
using ModalStep = std::function<void(QWidget *)>;

/*! Runs opener; every new modal window is handed to the next step (run from the event loop,
	so that a step may open further windows); windows beyond the steps are closed and listed.
	\return the titles of the windows seen.
*/
QStringList runModalSteps(const std::function<void()> & opener, const std::vector<ModalStep> & steps, QStringList & unexpected) {
	QStringList seen;
	std::size_t next = 0;
	QList<QPointer<QWidget>> handled;
	QTimer watch;
	watch.setInterval(20);
	QObject::connect(&watch, &QTimer::timeout, [&]() {
		// the offscreen platform need not activate a window: the visible modal ones count too
		QList<QWidget *> candidates;
		if (QWidget * a = QApplication::activeModalWidget())
			candidates << a;
		for (QWidget * t : QApplication::topLevelWidgets())
			if (t->isVisible() && t->isModal() && qobject_cast<QDialog *>(t) != nullptr)
				candidates << t;
		QWidget * w = nullptr;
		for (QWidget * c : candidates) {
			bool known = !c->isVisible();
			for (const QPointer<QWidget> & h : handled)
				known = known || h == c;
			if (!known) {
				w = c;
				break;
			}
		}
		if (w == nullptr)
			return;
		handled.append(w);
		const QMessageBox * box = qobject_cast<QMessageBox *>(w);
		seen << w->windowTitle() + (box != nullptr ? ": " + box->text() : QString());
		if (next < steps.size()) {
			const ModalStep step = steps[next++];
			QTimer::singleShot(0, w, [step, w]() { step(w); });
		}
		else {
			unexpected << seen.back();
			if (QDialog * d = qobject_cast<QDialog *>(w))
				QTimer::singleShot(0, d, [d]() { d->reject(); });
		}
	});
	watch.start();
	opener();
	watch.stop();
	if (next < steps.size())
		unexpected << QString("%1 window(s) expected but not seen").arg(steps.size() - next);
	return seen;
}

/*! Ok (or the only button) of a message box. */
ModalStep okBox() {
	return [](QWidget * w) {
		QMessageBox * box = qobject_cast<QMessageBox *>(w);
		ASSERT_NE(box, nullptr) << w->windowTitle().toStdString();
		QAbstractButton * ok = box->button(QMessageBox::Ok);
		if (ok == nullptr && !box->buttons().isEmpty())
			ok = box->buttons().front();
		ASSERT_NE(ok, nullptr);
		ok->click();
	};
}

/*! Clicks a checkable group box on its check box. */
void clickGroupCheck(QGroupBox * g) {
	QStyleOptionGroupBox opt;
	opt.initFrom(g);
	opt.text = g->title();
	opt.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
	const QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxCheckBox, g);
	QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, r.center());
}

const double HE = 25, HI = 8;
/*! Steady flux through Wall1D with the mineral wool's conductivity, W/m2. */
double steadyFlux(double lambdaInsulation) {
	const double r = 1 / HE + 0.020 / 0.7 + 0.240 / 0.6 + 0.100 / lambdaInsulation + 0.015 / 0.7 + 1 / HI;
	return 20 / r;
}

} // namespace


class JourneyUserMaterial : public JourneyFixture {};

TEST_F(JourneyUserMaterial, J3_lowerConductivityOfAUserMaterialLowersTheHeatFlux) {
	const QString project = copyExample("Wall1D");
	openProjectFromFileMenu(project);
	if (HasFatalFailure())
		return;
	screenshot("J3_01_open");

	// a thermal calculation with the dry conductivities
	ASSERT_NE(showSimulationStartPage(), nullptr);
	QGroupBox * moisture = m_window->findChild<QGroupBox *>("groupBoxBalanceMoisture");
	ASSERT_NE(moisture, nullptr);
	ASSERT_TRUE(moisture->isChecked());
	clickGroupCheck(moisture);
	ASSERT_FALSE(moisture->isChecked());
	QRadioButton * dry = m_window->findChild<QRadioButton *>("radioButtonLambdaDry");
	ASSERT_NE(dry, nullptr);
	ASSERT_TRUE(dry->isEnabled()) << "the conductivity choice of a thermal calculation";
	QTest::mouseClick(dry, Qt::LeftButton, Qt::NoModifier, QPoint(8, dry->height() / 2));
	ASSERT_TRUE(dry->isChecked());
	EXPECT_EQ(m_window->m_projectHandler.project().init.lambdaSelection, VALLORN::Init::LS_LambdaDry);
	screenshot("J3_02_thermal_model_options");
	const SolverEnd before = runSolverFromStartPage(false, true);
	ASSERT_TRUE(before.ended);
	ASSERT_EQ(before.exitCode, 0) << screenLog(project).toStdString();
	const ResultSeries fluxBefore = readResult(project, "Heat flux inside.v6o");
	ASSERT_FALSE(fluxBefore.times.empty());
	const double q1 = fluxBefore.values.back().front();
	EXPECT_NEAR(q1 / steadyFlux(0.04), 1.0, 1e-3) << "steady state with the example's mineral wool";

	// the material database: the built-in mineral wool copied into the user database and changed
	ASSERT_TRUE(VlrWorkerQueue::instance().waitForMaterialDatabase());
	const QString userFile = VlrSettings::instance().m_directories[VlrSettings::DT_UserMaterialDB] + "/ImprovedMineralWool.m6";
	QStringList unexpected;
	QString importedName;
	VlrMaterialDBWidget * db = nullptr;
	const ModalStep database = [&](QWidget * w) {
		db = qobject_cast<VlrMaterialDBWidget *>(w);
		ASSERT_NE(db, nullptr) << w->windowTitle().toStdString();
		db->lineEditName->setFocus();
		QTest::keyClicks(db->lineEditName, "Mineral wool");
		QApplication::processEvents();
		QTableView * table = db->tableViewMaterialDB;
		ASSERT_GE(table->model()->rowCount(), 1) << "no mineral wool in the database";
		table->selectRow(0);
		screenshot(db, "J3_03_material_database");
		db->toolButtonDuplicate->click();		// the copy and its editor (steps below)
		screenshot(db, "J3_06_user_material_listed");
		db->pushButtonImport->click();			// into the project (reference dialog)
		db->pushButtonClose->click();
	};
	const ModalStep fileName = [&](QWidget * w) {
		QFileDialog * dlg = qobject_cast<QFileDialog *>(w);
		ASSERT_NE(dlg, nullptr) << w->windowTitle().toStdString();
		dlg->findChild<QLineEdit *>("fileNameEdit")->setText(userFile);
		static_cast<QDialog *>(dlg)->accept();
	};
	const ModalStep editor = [&](QWidget * w) {
		VlrMaterialEditDialog * dlg = qobject_cast<VlrMaterialEditDialog *>(w);
		ASSERT_NE(dlg, nullptr) << w->windowTitle().toStdString();
		QTableWidget * params = dlg->findChild<QTableWidget *>("tableWidgetBasicProperties");
		ASSERT_NE(params, nullptr);
		typeIntoParameterCell(params, 1, MM::Material::MP_LAMBDA, "0.03");	// the question below
		screenshot(dlg, "J3_05_material_editor_lambda");
		QDialogButtonBox * buttons = dlg->findChild<QDialogButtonBox *>("buttonBox");
		ASSERT_NE(buttons, nullptr);
		buttons->button(QDialogButtonBox::Ok)->click();
	};
	const ModalStep reference = [&](QWidget * w) {
		QDialog * dlg = qobject_cast<QDialog *>(w);
		ASSERT_NE(dlg, nullptr);
		if (QLineEdit * name = dlg->findChild<QLineEdit *>())
			importedName = name->text();
		screenshot(dlg, "J3_07_import_reference");
		dlg->accept();
	};
	// the wool's lambda(Theta_l) gives the solver's conductivity in moisture calculations: scaled along
	const ModalStep lambdaQuestion = [&](QWidget * w) {
		QMessageBox * box = qobject_cast<QMessageBox *>(w);
		ASSERT_NE(box, nullptr) << w->windowTitle().toStdString();
		EXPECT_EQ(box->windowTitle(), QString::fromUtf8("λdry changed"));
		screenshot(w, "J3_04_lambda_question");
		QAbstractButton * scale = nullptr;
		for (QAbstractButton * b : box->buttons())
			if (b->text() == "Scale the function to the new value")
				scale = b;
		ASSERT_NE(scale, nullptr);
		scale->click();
	};
	QAction * dbAction = m_window->action("actionViewMaterialDatabase");
	ASSERT_NE(dbAction, nullptr);
	const QStringList seen = runModalSteps([dbAction]() { dbAction->trigger(); },
		{ database, okBox() /* copied into the user database */, okBox() /* material IDs */, fileName,
		  okBox() /* editing a user database material */, editor,
		  lambdaQuestion, reference }, unexpected);
	EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join("\n").toStdString() << "\nseen: " << seen.join("\n").toStdString();
	ASSERT_TRUE(QFileInfo(userFile).isFile() || !QDir(QFileInfo(userFile).absolutePath()).entryList({"ImprovedMineralWool*.m6"}).isEmpty())
		<< "the user material was not written: " << seen.join("\n").toStdString();

	// the new material in place of the wall's mineral wool (material list of the construction view, Replace)
	m_window->action("actionViewShowConstruction")->trigger();
	QApplication::processEvents();
	const VALLORN::Project & p = m_window->m_projectHandler.project();
	ASSERT_EQ(p.materials.m_materialReferences.size(), 4u) << seen.join("\n").toStdString();
	const std::string newName = p.materials.m_materialReferences.back().m_name;
	VlrMaterialListWidget * list = m_window->findChild<VlrMaterialListWidget *>();
	ASSERT_NE(list, nullptr);
	QTableWidget * rows = list->findChild<QTableWidget *>("tableWidget");
	ASSERT_NE(rows, nullptr);
	int wool = -1;
	for (int r = 0; r < rows->rowCount(); ++r)
		for (int c = 0; c < rows->columnCount(); ++c)
			if (rows->item(r, c) != nullptr && rows->item(r, c)->text() == "MineralWool")
				wool = r;
	ASSERT_GE(wool, 0);
	rows->setCurrentCell(wool, 1);
	rows->selectRow(wool);
	unexpected.clear();
	runModalSteps([list]() { list->actionReplaceMaterial->trigger(); }, { [&](QWidget * w) {
		QTableWidget * choice = w->findChild<QTableWidget *>("tableWidgetReplacement");
		ASSERT_NE(choice, nullptr);
		for (int r = 0; r < choice->rowCount(); ++r)
			if (choice->item(r, 1) != nullptr && choice->item(r, 1)->text().trimmed() == QString::fromStdString(newName))
				choice->selectRow(r);
		screenshot(w, "J3_08_replace_material");
		static_cast<QDialog *>(w)->accept();
	} }, unexpected);
	EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join("\n").toStdString();
	int assigned = 0;
	for (const VALLORN::Assignment & a : p.assignments.m_assignments)
		if (a.m_type == VALLORN::Assignment::AT_Material) {
			EXPECT_NE(a.m_reference, "MineralWool");
			assigned += a.m_reference == newName ? 1 : 0;
		}
	ASSERT_EQ(assigned, 1) << "the insulation layer takes the new material";
	screenshot("J3_09_material_replaced");

	// the second run
	ASSERT_NE(showSimulationStartPage(), nullptr);
	m_stepPrefix = "J3_10_";
	const SolverEnd after = runSolverFromStartPage(false, true);
	ASSERT_TRUE(after.ended);
	ASSERT_EQ(after.exitCode, 0) << screenLog(project).toStdString();
	screenshotOfLogDialog("J3_11_second_run_log");
	const ResultSeries fluxAfter = readResult(project, "Heat flux inside.v6o");
	ASSERT_FALSE(fluxAfter.times.empty());
	const double q2 = fluxAfter.values.back().front();
	EXPECT_LT(q2, q1) << "a better insulation lets less heat through";
	EXPECT_NEAR(q2 / q1, steadyFlux(0.03) / steadyFlux(0.04), 1e-3);
	std::cout << "J3: heat flux inside " << q1 << " W/m2 with 0.04 W/mK, " << q2 << " W/m2 with 0.03 W/mK; ratio "
			  << q2 / q1 << ", from the resistances " << steadyFlux(0.03) / steadyFlux(0.04) << std::endl;
}
