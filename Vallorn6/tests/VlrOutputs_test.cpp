/*	Output definitions as the user makes them: the output editor with its quantity check,
	reductions, units and grid button; the quantity selection and its order; the output list
	in its dock with the assign actions of the construction view's selection.
*/
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <KOR_Quantity.h>
#include <KOR_QuantityManager.h>

#include <VALLORN_Project.h>

#include <VallornGuiTestSupport.h>

#include "VlrConstructionGraphicsView.h"
#include "VlrOutputEditDialog.h"
#include "VlrOutputListWidget.h"
#include "VlrOutputQuantitySelectionDialog.h"
#include "VlrModalTestSupport.h"
#include "VlrProjectTestSupport.h"
#include "VlrQuantitySorter.h"
#include "VlrQuantityTableModel.h"
#include "VlrQuantityTableView.h"
#include "VlrSettings.h"

using VALLORN::OutputFile;
using namespace VallornGuiTest;
using namespace VlrModalTest;

namespace {

QComboBox * combo(QDialog * d, const char * name) { return d->findChild<QComboBox *>(name); }

/*! Chooses a quantity as the user does: the browse button, a row of the table, OK. */
void chooseQuantity(QDialog * d, const QString & name) {
	withModal([d]() { d->findChild<QToolButton *>("toolButtonBrowseQuantity")->click(); }, [&](QDialog * sel) {
		QTableView * t = sel->findChild<QTableView *>("tableView");
		for (int r = 0; r < t->model()->rowCount(); ++r)
			if (t->model()->index(r, VlrQuantityTableModel::C_Name).data().toString() == name) {
				t->selectRow(r);
				break;
			}
		sel->accept();
	});
}

class OutputFixture : public VlrProjectTest::UndoFixture {
protected:
	void SetUp() override {
		VlrProjectTest::UndoFixture::SetUp();
		m_dlg.reset(new VlrOutputEditDialog(m_window.get()));
	}
	void TearDown() override {
		m_dlg.reset();
		VlrProjectTest::UndoFixture::TearDown();
	}
	bool edit(OutputFile & f, int index, const std::function<void(QDialog *)> & fill) {
		bool res = false;
		withModal([&]() { res = m_dlg->edit(f, index); }, fill);
		return res;
	}
	VlrOutputListWidget * list() {
		return qobject_cast<VlrOutputListWidget *>(m_window->findChild<QDockWidget *>("OutputDockWidget")->widget());
	}
	QTableWidget * table() { return list()->findChild<QTableWidget *>("tableWidget"); }
	QAction * action(const char * name) { return list()->findChild<QAction *>(name); }
	VlrConstructionGraphicsView * view() { return m_window->findChild<VlrConstructionGraphicsView *>(); }
	std::vector<OutputFile> & files() { return project().outputs.files; }
	std::unique_ptr<VlrOutputEditDialog> m_dlg;
};


TEST_F(OutputFixture, NewDefinitionNeedsAGridAndGetsOneFromTheGridButton) {
	OutputFile f;
	f.m_name = "Surface temperature";
	const std::size_t grids = project().outputs.grids.size();
	QString missing;
	bool gridFocused = false;
	const bool accepted = edit(f, -1, [&](QDialog * d) {
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditQuantity")->text(), QString("Temperature"));
		EXPECT_EQ(combo(d, "comboBoxGrid")->currentText(), VlrOutputEditDialog::gridPlaceholder());
		QPushButton * gridButton = d->findChild<QPushButton *>("pushButtonCreateGrid");
		EXPECT_EQ(gridButton->text(), QString("Create new..."));
		EXPECT_EQ(combo(d, "comboBoxUnit")->currentText(), QString::fromUtf8("\u00b0C"));
		screenshot(d, "output-edit-dialog");
		missing = pressOk(d);
		gridFocused = d->focusWidget() == combo(d, "comboBoxGrid");
		// a new grid from inside the dialog: one undo step, selected at once
		withModal([&]() { gridButton->click(); }, [&](QDialog * g) {
			EXPECT_EQ(g->findChild<QLineEdit *>("lineEditName")->text(), QString("New output grid"));
			g->findChild<QTableWidget *>("tableWidget")->item(3, 0)->setText("30 min");
			EXPECT_EQ(pressOk(g), QString());
		});
		EXPECT_EQ(combo(d, "comboBoxGrid")->currentText(), QString("New output grid"));
		EXPECT_EQ(gridButton->text(), QString("Edit..."));
		EXPECT_EQ(pressOk(d), QString());
	});
	EXPECT_EQ(missing, QString("Please select an output grid!"));
	EXPECT_TRUE(gridFocused);
	ASSERT_TRUE(accepted);
	EXPECT_EQ(project().outputs.grids.size(), grids + 1);
	EXPECT_EQ(project().outputs.grids.back().m_intervals[0].m_para[VALLORN::Interval::P_StepSize].m_value, 1800.0);
	EXPECT_EQ(f.m_name, "Surface temperature");
	EXPECT_EQ(f.m_quantity, "Temperature");
	EXPECT_EQ(f.m_gridName, "New output grid");
	EXPECT_EQ(f.m_unit, "C");
	EXPECT_EQ(f.m_spaceType, OutputFile::OST_Single);
	EXPECT_EQ(f.m_timeType, OutputFile::OTT_None);
}


/*! A quantity, the reductions it offers and the first unit of its space integral. */
struct QuantityCase {
	const char *	quantity;
	int				spaceItems;
	int				timeItems;
	const char *	spaceIntegralUnit;		///< empty: no space integral
	const char *	bothIntegralUnit;		///< empty: no double integral (unit box empties)
};

std::ostream & operator<<(std::ostream & os, const QuantityCase & c) { return os << c.quantity; }

class OutputQuantities : public OutputFixture, public ::testing::WithParamInterface<QuantityCase> {};

TEST_P(OutputQuantities, OfferedReductionsAndUnits) {
	const QuantityCase & c = GetParam();
	OutputFile f;
	f.m_name = "q";
	f.m_quantity = c.quantity;
	f.m_gridName = "hourly";
	QString comboMessage;
	edit(f, -1, [&](QDialog * d) {
		QComboBox * space = combo(d, "comboBoxSpaceType");
		QComboBox * time = combo(d, "comboBoxTimeType");
		QComboBox * unit = combo(d, "comboBoxUnit");
		EXPECT_EQ(space->count(), c.spaceItems);
		EXPECT_EQ(time->count(), c.timeItems);
		EXPECT_EQ(space->itemText(0), QString("Individual values of each selected element or side"));
		EXPECT_EQ(space->itemData(0, Qt::ToolTipRole).toString(), QString("Single"));
		EXPECT_EQ(space->findData(2) >= 0, c.spaceItems == 5);
		EXPECT_EQ(time->findData(2) >= 0, c.timeItems == 5);
		// Single -> Mean keeps the chosen unit
		if (unit->count() > 1) {
			unit->setCurrentIndex(1);
			const QString chosen = unit->currentText();
			space->setCurrentIndex(space->findData(1));
			EXPECT_EQ(unit->currentText(), chosen);
		}
		if (std::string(c.spaceIntegralUnit).empty())
			return;
		// to Integral: the list is refilled with the integral's units, the first selected
		space->setCurrentIndex(space->findData(2));
		EXPECT_EQ(unit->currentIndex(), 0);
		EXPECT_GE(unit->findText(c.spaceIntegralUnit), 0);
		if (time->findData(2) < 0)
			return;
		time->setCurrentIndex(time->findData(2));
		if (std::string(c.bothIntegralUnit).empty()) {
			EXPECT_EQ(unit->count(), 0);
			comboMessage = pressOk(d);
			EXPECT_EQ(d->focusWidget(), unit);
		}
		else
			EXPECT_GE(unit->findText(c.bothIntegralUnit), 0);
	});
	if (std::string(c.bothIntegralUnit).empty() && c.timeItems == 5 && c.spaceItems == 5) {
		EXPECT_EQ(comboMessage, QString("This combination of space and time integration method is not valid for this quantity."));
	}
}

INSTANTIATE_TEST_SUITE_P(Table, OutputQuantities, ::testing::Values(
	QuantityCase{ "Temperature", 4, 4, "", "" },
	QuantityCase{ "MoistureMassDensity", 5, 4, "kg", "" },
	QuantityCase{ "FluxLiquidConvection", 5, 5, "kg/s", "kg" }
), [](const ::testing::TestParamInfo<QuantityCase> & info) { return std::string(info.param.quantity); });


TEST_F(OutputFixture, UnknownQuantityAndNameChecks) {
	OutputFile f = files()[1];
	f.m_quantity = "NoSuchQuantity";
	QString combination, invalid, taken, own;
	edit(f, 1, [&](QDialog * d) {
		EXPECT_EQ(combo(d, "comboBoxSpaceType")->count(), 0);
		EXPECT_EQ(combo(d, "comboBoxUnit")->count(), 0);
		combination = pressOk(d);
		d->findChild<QLineEdit *>("lineEditFilename")->setText("a/b");
		invalid = pressOk(d);
		d->findChild<QLineEdit *>("lineEditFilename")->setText(QString::fromStdString(files()[0].m_name));
		taken = pressOk(d);
	});
	EXPECT_EQ(combination, QString("This combination of space and time integration method is not valid for this quantity."));
	EXPECT_TRUE(invalid.startsWith("The output file name is invalid: ")) << invalid.toStdString();
	EXPECT_EQ(taken, QString("The ID name '%1' exists already. Please select a different ID name!")
					 .arg(QString::fromStdString(files()[0].m_name)));
	// the edited definition keeps its own name; its stored unit is selected
	OutputFile g = files()[1];
	EXPECT_TRUE(edit(g, 1, [&](QDialog * d) { own = pressOk(d); }));
	EXPECT_EQ(own, QString());
	EXPECT_EQ(g.m_name, files()[1].m_name);
	EXPECT_EQ(g.m_gridName, files()[1].m_gridName);
	// a grid name that differs only in case is not found
	OutputFile h = files()[1];
	h.m_gridName = "DAILY";
	edit(h, 1, [&](QDialog * d) {
		EXPECT_EQ(combo(d, "comboBoxGrid")->currentText(), VlrOutputEditDialog::gridPlaceholder());
	});
}


TEST_F(OutputFixture, ChosenQuantitiesComeFirstWithTheOption) {
	VlrSettings & s = VlrSettings::instance();
	s.m_quantityUsageCounts.clear();
	VlrOutputQuantitySelectionDialog dlg(m_window.get());
	dlg.selectQuantity("");
	QTableView * t = dlg.findChild<QTableView *>("tableView");
	auto nameAt = [t](int r) { return t->model()->index(r, VlrQuantityTableModel::C_Name).data().toString(); };
	const KOR::QuantityManager & q = s.m_quantityManager;
	// never chosen: grouped by type, in list order
	ASSERT_EQ(t->model()->rowCount(), int(q.size()));
	EXPECT_EQ(nameAt(0), QString::fromStdString(q[0].m_name));
	EXPECT_EQ(t->currentIndex().row(), 0);
	// choosing a flux once brings it to the top while the option is on
	dlg.selectQuantity("FluxLiquidConvection");
	const QString chosen = dlg.selectedQuantity();
	EXPECT_EQ(chosen, QString("FluxLiquidConvection"));
	EXPECT_EQ(s.m_quantityUsageCounts["FluxLiquidConvection"], 1);
	dlg.selectQuantity("FluxLiquidConvection");
	EXPECT_EQ(nameAt(0), QString("FluxLiquidConvection"));
	EXPECT_TRUE(t->model()->index(0, VlrQuantityTableModel::C_Name).data(Qt::FontRole).value<QFont>().bold());
	EXPECT_EQ(t->currentIndex().row(), 0);
	// descriptions before the keywords, units as a reader writes them, the keyword in the tool tip
	QHeaderView * header = t->horizontalHeader();
	EXPECT_LT(header->visualIndex(VlrQuantityTableModel::C_Description), header->visualIndex(VlrQuantityTableModel::C_Unit));
	EXPECT_LT(header->visualIndex(VlrQuantityTableModel::C_Unit), header->visualIndex(VlrQuantityTableModel::C_Name));
	EXPECT_EQ(t->model()->index(0, VlrQuantityTableModel::C_Unit).data().toString(), QString::fromUtf8("kg/(m\u00b2\u00b7s)"));
	EXPECT_EQ(t->model()->index(0, VlrQuantityTableModel::C_Description).data(Qt::ToolTipRole).toString(),
			  QString("Liquid water flux\nKeyword: FluxLiquidConvection"));
	screenshot(&dlg, "output-quantity-selection");
	// without the option it returns to its place among the fluxes
	dlg.findChild<QCheckBox *>("checkBoxShowFrequentlyUsedQuantities")->setChecked(false);
	EXPECT_EQ(nameAt(0), QString::fromStdString(q[0].m_name));
	int firstFlux = 0;
	while (firstFlux < int(q.size()) && q[unsigned(firstFlux)].m_type != KOR::Quantity::QT_FLUX)
		++firstFlux;
	int row = -1;
	for (int r = 0; r < t->model()->rowCount(); ++r)
		if (nameAt(r) == chosen)
			row = r;
	EXPECT_GE(row, firstFlux);
	// Cancel counts nothing: selectedQuantity is only asked on OK
	dlg.selectQuantity("NotAQuantity");
	EXPECT_EQ(t->currentIndex().row(), 0);
}


TEST_F(OutputFixture, OutputListRefreshesOnItsOwnKindAndTogglesTheAssignmentTable) {
	using H = VlrProjectHandler;
	struct Case { int type; int data; bool refreshes; };
	const Case cases[] = {
		{ H::MT_DEFINITION_ADDED, VALLORN::Assignment::AT_Output, true },
		{ H::MT_DEFINITION_MODIFIED, VALLORN::Assignment::AT_Output, true },
		{ H::MT_DEFINITION_ADDED, VALLORN::Assignment::AT_FieldCondition, false },
		{ H::MT_LIST_ITEM_MODIFIED, 1, false },
		{ H::MT_LIST_ITEM_ADDED, VALLORN::Assignment::AT_Output, false },
	};
	VlrOutputListWidget * l = list();
	ASSERT_NE(l, nullptr);
	QTableWidget * t = table();
	for (const Case & k : cases) {
		SCOPED_TRACE(std::to_string(k.type) + " " + std::to_string(k.data));
		const int before = t->rowCount();
		// a definition the list has not been told about
		OutputFile f;
		f.m_name = "Silent " + std::to_string(before);
		files().push_back(f);
		l->onModified(k.type, reinterpret_cast<void *>(quintptr(k.data)));
		EXPECT_EQ(t->rowCount(), k.refreshes ? before + 1 : before);
		l->onModified(H::MT_ALL, nullptr);
		EXPECT_EQ(t->rowCount(), before + 1);
	}
	// the toggle action shows and hides the assignment table below the list
	VlrOutputListWidget standalone(view(), nullptr);
	standalone.resize(460, 360);
	standalone.show();
	QSplitter * splitter = standalone.findChild<QSplitter *>();
	ASSERT_NE(splitter, nullptr);
	QAction * toggle = standalone.findChild<QAction *>("actionToggleAssignmentWindow");
	toggle->trigger();
	EXPECT_TRUE(toggle->isChecked());
	EXPECT_GT(splitter->sizes().at(1), 0);
	toggle->trigger();
	EXPECT_FALSE(toggle->isChecked());
	EXPECT_EQ(splitter->sizes().at(1), 0);
}


TEST_F(OutputFixture, OutputListAddsEditsAssignsAndRemoves) {
	VlrOutputListWidget * l = list();
	ASSERT_NE(l, nullptr);
	QTableWidget * t = table();
	const int n = int(files().size());
	ASSERT_EQ(t->rowCount(), n);
	EXPECT_FALSE(action("actionEdit")->isEnabled());
	// Add: "New output", then Duplicate of it gives "New output [2]"
	withModal([&]() { action("actionAdd")->trigger(); }, [&](QDialog * d) {
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditFilename")->text(), QString("New output"));
		chooseQuantity(d, "FluxLiquidConvection");
		// the description is shown, the keyword kept for the file and shown in the tool tip
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditQuantity")->text(), QString("Liquid water flux"));
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditQuantity")->toolTip(), QString("Quantity keyword: FluxLiquidConvection"));
		combo(d, "comboBoxGrid")->setCurrentText("hourly");
		EXPECT_EQ(pressOk(d), QString());
	});
	ASSERT_EQ(int(files().size()), n + 1);
	EXPECT_EQ(files().back().m_quantity, "FluxLiquidConvection");
	EXPECT_EQ(files().back().m_unit, "kg/m2s");
	EXPECT_EQ(t->currentRow(), n);
	EXPECT_TRUE(t->item(n, 1)->font().italic());
	EXPECT_TRUE(t->item(n, 1)->toolTip().contains("<i>FluxLiquidConvection</i>"));
	withModal([&]() { action("actionDuplicate")->trigger(); }, [&](QDialog * d) {
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditFilename")->text(), QString("New output [2]"));
	});
	EXPECT_EQ(int(files().size()), n + 1);

	// assign: a flux on the leftmost cell allows the element and every side with material
	ASSERT_NE(view(), nullptr);
	view()->setSelectionRect(KOR::rectangle<unsigned int>(0, 0, 0, 0));
	EXPECT_TRUE(action("actionAssign")->isEnabled());
	EXPECT_TRUE(action("actionAssignLeft")->isEnabled());
	const int undoBefore = undoCount();
	action("actionAssignLeft")->trigger();
	EXPECT_EQ(undoCount(), undoBefore + 1);
	const VALLORN::Assignment & a = project().assignments.m_assignments.back();
	EXPECT_EQ(a.m_type, VALLORN::Assignment::AT_Output);
	EXPECT_EQ(a.m_location, VALLORN::Assignment::AL_Left);
	EXPECT_EQ(a.m_reference, "New output");
	EXPECT_FALSE(t->item(n, 1)->font().italic());
	// a single cell: the coordinate dialog; Cancel adds nothing
	withModal([&]() { action("actionAssign")->trigger(); }, [](QDialog *) {});
	EXPECT_EQ(undoCount(), undoBefore + 1);
	// a state quantity allows no side
	t->setCurrentCell(0, 1);
	view()->setSelectionRect(KOR::rectangle<unsigned int>(0, 0, 0, 0));
	EXPECT_TRUE(action("actionAssign")->isEnabled());
	EXPECT_FALSE(action("actionAssignLeft")->isEnabled());
	EXPECT_FALSE(action("actionAssignTop")->isEnabled());
	{	// the list on its own, as the dock shows it, with its assignments
		VlrOutputListWidget standalone(view(), nullptr);
		standalone.resize(460, 360);
		standalone.onModified(VlrProjectHandler::MT_ALL, nullptr);
		standalone.findChild<QTableWidget *>("tableWidget")->setCurrentCell(n, 1);
		standalone.showAssignmentWindow(true);
		screenshot(&standalone, "output-list");
	}

	// Edit by double click: rename; Remove; undo
	t->setCurrentCell(n, 1);
	withModal([&]() { emit t->cellDoubleClicked(n, 1); }, [&](QDialog * d) {
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditFilename")->text(), QString("New output"));
		EXPECT_EQ(combo(d, "comboBoxGrid")->currentText(), QString("hourly"));
		EXPECT_EQ(combo(d, "comboBoxUnit")->currentText(), QString::fromUtf8("kg/(m\u00b2\u00b7s)"));
	});
	action("actionRemove")->trigger();
	EXPECT_EQ(t->rowCount(), n);
	undo();
	EXPECT_EQ(t->rowCount(), n + 1);
	// editAssignment with -1 selects the definition's first assignment
	EXPECT_TRUE(l->editAssignment("New output", -1));
	EXPECT_FALSE(l->editAssignment("Nothing of that name", -1));
}

} // namespace
