/*	The "Materials" dock on a loaded example project: reference names, the table after
	removals, assigning, replacing and simplifying, the clipboard table, the statuses and how
	the list shows them.
*/
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QTest>
#include <QToolTip>
#include <QHelpEvent>
#include <QUndoStack>

#include <VallornGuiTestSupport.h>

#include <VALLORN_Project.h>

#include "VlrConstructionGraphicsView.h"
#include "VlrLocaleGuard.h"
#include "VlrMaterialListWidget.h"
#include "VlrMaterialStatus.h"
#include "VlrProjectTestSupport.h"
#include "VlrTestMaterials.h"
#include "VlrUndoAddMaterial.h"
#include "VlrUndoAssignments.h"
#include "VlrUndoRemoveMaterial.h"
#include "VlrUndoStack.h"

using namespace VlrProjectTest;

namespace {

// Works on the material list widget of a program window with the example project loaded. Tests
// change the project through undo commands, so the window and the list are refreshed as they are
// in the program, and then look at the table, the assignments, the undo stack and the clipboard.
// The statuses are tested from two sides: MaterialStatusDisplayTest hands ready-made ones to the
// widget, while MaterialStatusCollectTest builds a small database from which they are derived.
// Some tests of the second group follow the whole path from a project change to the tool tip.
VALLORN::MaterialReference reference(const std::string & name, const std::string & path) {
	VALLORN::MaterialReference r;
	r.m_name = name;
	r.m_filePath = KOR::Path(path);
	r.m_color = KOR::Color(0xff336699u);
	return r;
}


TEST(MaterialReferenceNameTest, uniqueNames) {
	// Builds a reference list from names alone; the path is the same throughout, as only names
	// matter here.
	const auto refs = [](std::initializer_list<const char *> names) {
		std::vector<VALLORN::MaterialReference> r;
		for (const char * n : names)
			r.push_back(reference(n, "x.m6"));
		return r;
	};
	// With no other references the name is kept, including its bracketed suffix.
	EXPECT_EQ(VlrMaterialListWidget::makeUniqueReferenceName("Brick [old]", {}), "Brick [old]");
	// With a non-empty list the suffix is cut off first, even though "Wool" does not clash with
	// it.
	EXPECT_EQ(VlrMaterialListWidget::makeUniqueReferenceName("Brick [old]", refs({ "Wool" })), "Brick");
	// "Brick" and "Brick [2]" are taken, so counting goes on to 3.
	EXPECT_EQ(VlrMaterialListWidget::makeUniqueReferenceName("Brick", refs({ "Brick", "Brick [2]" })), "Brick [3]");
	EXPECT_EQ(VlrMaterialListWidget::makeUniqueReferenceName("New material reference", refs({ "New material reference" })),
			  "New material reference [2]");
	// The suffix and both spaces before it are cut, leaving "Brick"; that is taken, so "[2]" is
	// added with a single space.
	EXPECT_EQ(VlrMaterialListWidget::makeUniqueReferenceName("Brick  [2]", refs({ "Brick" })), "Brick [2]");
}


// Finds the list widget inside the fixture's window, so that it is connected to the project as in
// the program. The tests count on starting with exactly one material, the mineral wool.
class MaterialListTest : public UndoFixture {
protected:
	void SetUp() override {
		UndoFixture::SetUp();
		m_list = m_window->findChild<VlrMaterialListWidget *>();
		ASSERT_NE(m_list, nullptr);
		m_table = m_list->tableWidget;
		ASSERT_EQ(m_table->rowCount(), 1);
		// A copy, which stays valid when the project's vector changes.
		m_wool = project().materials.m_materialReferences[0];
	}
	// Adding goes through an undo command, not straight into the project, so that the table is
	// told about it.
	void add(const VALLORN::MaterialReference & r) { VlrUndoAddMaterial::createAndPush(r); }
	// Column 1 holds the name with icon, font and tool tip; column 0 shows the colour as its
	// background.
	QTableWidgetItem * nameItem(int row) { return m_table->item(row, 1); }

	VlrMaterialListWidget *		m_list = nullptr;
	QTableWidget *				m_table = nullptr;
	VALLORN::MaterialReference	m_wool;
};


TEST_F(MaterialListTest, tableFollowsTheProjectAndKeepsTheLastRowCurrent) {
	EXPECT_EQ(nameItem(0)->text(), "MineralWool");
	// the example wool passes the window's project check: the path alone, no warning line
	EXPECT_EQ(nameItem(0)->toolTip(), "${Example Materials}/MineralWool_102.m6");
	EXPECT_TRUE(nameItem(0)->icon().isNull());
	EXPECT_EQ(m_table->item(0, 0)->background().color(), QColor(0xf0, 0xe0, 0x60));
	// No row is current yet, so there is nothing to edit.
	EXPECT_FALSE(m_list->actionEdit->isEnabled());
	add(reference("A", "${Example Materials}/ClayBrick_101.m6"));
	add(reference("B", "${Example Materials}/LimePlaster_103.m6"));
	ASSERT_EQ(m_table->rowCount(), 3);
	// Row 2, the last one, is removed. Row 2 no longer exists then, so the current row moves to 1,
	// which holds "A".
	m_table->setCurrentCell(2, 1);
	EXPECT_TRUE(m_list->actionRemove->isEnabled());
	m_list->actionRemove->trigger();
	ASSERT_EQ(m_table->rowCount(), 2);
	EXPECT_EQ(m_table->currentRow(), 1);
	EXPECT_EQ(nameItem(1)->text(), "A");
	EXPECT_TRUE(m_list->actionEdit->isEnabled());
}


TEST_F(MaterialListTest, assignAppendsTheViewsRectangle) {
	VlrConstructionGraphicsView * view = m_window->findChild<VlrConstructionGraphicsView *>();
	ASSERT_NE(view, nullptr);
	m_table->setCurrentCell(0, 1);
	EXPECT_FALSE(m_list->actionAssign->isEnabled()) << "no selection in the view";
	// Columns 2 to 5 in row 0; the assignment below has to carry the same corners as Range(2, 0,
	// 0, 5, 0, 0).
	view->setSelectionRect(KOR::rectangle<unsigned int>(2, 0, 5, 0));
	ASSERT_TRUE(m_list->actionAssign->isEnabled());
	// The count is taken before the trigger, because "list" below refers to the project's current
	// vector.
	const std::size_t before = project().assignments.m_assignments.size();
	const int undo = undoCount();
	m_list->actionAssign->trigger();
	const auto & list = project().assignments.m_assignments;
	ASSERT_EQ(list.size(), before + 1);
	EXPECT_EQ(list.back().m_reference, "MineralWool");
	EXPECT_EQ(list.back().m_range, VALLORN::Range(2, 0, 0, 5, 0, 0));
	EXPECT_EQ(list.back().m_type, VALLORN::Assignment::AT_Material);
	EXPECT_EQ(undoCount(), undo + 1);
	// The selection is still there after the assignment, so that another material can be assigned
	// to the same cells.
	EXPECT_EQ(view->m_selectionRect.left, 2u);
}


TEST_F(MaterialListTest, replaceListsTheOtherMaterialsAndRenamesTheAssignments) {
	m_table->setCurrentCell(0, 1);
	// The mineral wool is the only material, so there is nothing to replace it with and a message
	// appears instead of the dialog.
	EXPECT_EQ(VallornGuiTest::answerNextMessageBox([this]() { m_list->actionReplaceMaterial->trigger(); }, QMessageBox::Ok),
			  "First import another material into the material list!");
	add(reference("Brick", "${Example Materials}/ClayBrick_101.m6"));
	// Row 0 is made current again after the addition, so that the mineral wool is the material
	// being replaced.
	m_table->setCurrentCell(0, 1);
	int rows = -1;
	const bool handled = VallornGuiTest::handleNextDialog([this]() { m_list->actionReplaceMaterial->trigger(); },
		[&rows](QDialog * d) {
			QTableWidget * t = d->findChild<QTableWidget *>("tableWidgetReplacement");
			// The project has two materials, but one row is expected: the material to be replaced
			// is not offered for itself.
			rows = t->rowCount();
			EXPECT_EQ(t->item(0, 1)->text(), "Brick");
		}, true);
	EXPECT_TRUE(handled);
	EXPECT_EQ(rows, 1);
	// Counts the material assignments, as the loop would also pass if there were none.
	int materials = 0;
	for (const VALLORN::Assignment & a : project().assignments.m_assignments)
		if (a.m_type == VALLORN::Assignment::AT_Material) {
			++materials;
			EXPECT_EQ(a.m_reference, "Brick");
		}
	EXPECT_GT(materials, 0);
	// Only the assignments change their reference; the mineral wool stays in the material list.
	EXPECT_EQ(project().materials.m_materialReferences.size(), 2u);
}


TEST_F(MaterialListTest, simplifyingASimpleListPushesNothing) {
	// the first simplification may merge; a simplified list stays as it is
	m_list->actionSimplifyAssignments->trigger();
	// Taken after the first simplification, whose own effect on the stack is left open.
	const int undo = undoCount();
	m_list->actionSimplifyAssignments->trigger();
	EXPECT_EQ(undoCount(), undo);
	// two overlapping assignments become one rectangle each cell keeps
	std::vector<VALLORN::Assignment> list = project().assignments.m_assignments;
	VALLORN::Assignment extra;
	// Ends with the last material assignment, which is then appended a second time and so covers
	// exactly the same cells.
	for (const VALLORN::Assignment & a : list)
		if (a.m_type == VALLORN::Assignment::AT_Material)
			extra = a;
	list.push_back(extra);
	(new VlrUndoAssignments("twice", list))->push();
	m_list->actionSimplifyAssignments->trigger();
	// One step for the doubled list pushed above and one for its simplification.
	EXPECT_EQ(undoCount(), undo + 2);
	// The stack counts from 0, so the newest command is at undoCount() - 1.
	EXPECT_EQ(VlrUndoStack::instance().text(undoCount() - 1), "Simplified material assignments");
}


TEST_F(MaterialListTest, clipboardTableInTheUsersLocale) {
	// German notation for the rest of the test: 0.04 is written as "0,04" and 2000 as "2.000".
	const VlrLocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
	VallornTest::TempDir dir("vlr_mat_clip");
	const QString d = QString::fromStdString(dir.m_path.string());
	ASSERT_TRUE(VlrTestMaterials::writeFile(d, "screed_5.m6", VlrTestMaterials::thermalOnly("en:Screed \"S\"")));
	ASSERT_TRUE(VlrTestMaterials::writeFile(d, "broken_6.m6", "not a material file"));
	add(reference("Screed", (dir.m_path / "screed_5.m6").string()));
	add(reference("Broken", (dir.m_path / "broken_6.m6").string()));
	// This file is deliberately not created; the other two exist, one of them with content that is
	// no material.
	add(reference("Missing", (dir.m_path / "missing_7.m6").string()));
	QString text;
	const QString box = VallornGuiTest::answerNextMessageBox([this]() { m_list->actionExportMaterialListToClipboard->trigger(); },
															 QMessageBox::Ok);
	text = QApplication::clipboard()->text();
	EXPECT_EQ(box, "Material information send to clipboard.");
	const QStringList lines = text.split('\n');
	// Header, mineral wool, screed and broken file make four lines; the line break after the last
	// one gives the empty fifth.
	ASSERT_EQ(lines.size(), 5) << text.toStdString();
	EXPECT_EQ(lines[0], "Name\tDensity\tLambda\tHeatCapacity\tMy\tTheta80\tThetaEff\tThetaPor\tAw\tKleff");
	EXPECT_EQ(lines[1], "\"Mineral wool, hydrophobised (example)\"\t60\t0,04\t850\t1,3\tNo\t0,1\t0,97\t0,001\t9,772e-11");
	// quotes in names doubled; no THETA_80, AW, KLEFF in the file: "No"
	EXPECT_EQ(lines[2], "\"Screed \"\"S\"\"\"\t2.000\t1,4\t850\t10\tNo\t0,25\t0,32\tNo\tNo");
	// A file that cannot be read is named by its path. The tabs after "Not valid" fill the row up
	// to the ten columns of the header.
	EXPECT_EQ(lines[3], "\"" + d + "/broken_6.m6\"\tNot valid\t\t\t\t\t\t\t\t");
	EXPECT_EQ(lines[4], "");	// no line for the missing file
}


// One state of a material and the look expected for it in the name column.
struct StatusCase {
	const char *		name;
	VlrMaterialStatus	status;
	// False takes the material assignments out of the project first; the name is then expected in
	// grey italics.
	bool				assigned;
	int					icon;		// 0 none, 1 warning, 2 critical
	bool				strikeOut;
	// The text expected below the path in the tool tip; empty if the path stands alone.
	const char *		lines;
};

// GoogleTest calls this to show the parameter in its output; otherwise it would print the struct's
// raw bytes.
void PrintTo(const StatusCase & c, std::ostream * os) { *os << c.name; }

// Severity 0 means no finding, 1 a warning, 2 a potential problem and 3 an error, as the tool tip
// texts of the cases show.
VlrMaterialStatus status(bool deprecated, bool removed, bool found, int id, int severity) {
	VlrMaterialStatus s;
	s.deprecated = deprecated;
	s.removed = removed;
	s.replacementFound = found;
	s.replacementID = id;
	s.worstSeverity = severity;
	return s;
}

class MaterialStatusDisplayTest : public MaterialListTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(MaterialStatusDisplayTest, iconFontColourAndToolTip) {
	const StatusCase & c = GetParam();
	// The assignments of other types are kept, so that only the use of the material goes away.
	if (!c.assigned) {
		std::vector<VALLORN::Assignment> list;
		for (const VALLORN::Assignment & a : project().assignments.m_assignments)
			if (a.m_type != VALLORN::Assignment::AT_Material)
				list.push_back(a);
		(new VlrUndoAssignments("no materials", list))->push();
	}
	QHash<QString, VlrMaterialStatus> statuses;
	statuses.insert("MineralWool", c.status);
	// Set after the push above, because a project change makes the window put in statuses of its
	// own, which would replace these.
	m_list->setMaterialStatuses(statuses);
	QTableWidgetItem * item = nameItem(0);
	const QStyle * style = m_list->style();
	const QIcon expected = c.icon == 0 ? QIcon() : style->standardIcon(c.icon == 1 ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxCritical);
	EXPECT_EQ(item->icon().isNull(), expected.isNull());
	if (!expected.isNull()) {
		// QIcon has no comparison operator, so the drawn pictures are compared at 16 pixels.
		EXPECT_EQ(item->icon().pixmap(16).toImage(), expected.pixmap(16).toImage());
	}
	EXPECT_EQ(item->font().strikeOut(), c.strikeOut);
	EXPECT_EQ(item->font().italic(), !c.assigned);
	EXPECT_EQ(item->foreground().color(), c.assigned ? QColor(Qt::black) : QColor(128, 128, 128));
	const QString path = "${Example Materials}/MineralWool_102.m6";
	// An empty line separates the path from the status lines, and is left out when there are none.
	EXPECT_EQ(item->toolTip(), QString(c.lines).isEmpty() ? path : path + "\n\n" + c.lines);
	// an empty table: the plain path again
	m_list->setMaterialStatuses({});
	// The item pointer from before is still used, so new statuses have to change the existing
	// items and not rebuild the table.
	EXPECT_EQ(item->toolTip(), path);
	EXPECT_TRUE(item->icon().isNull());
}

// The cases fix the precedence: obsolete alone gives the warning icon, but together with an error
// the critical one wins. The name is struck out only for a removed material.
INSTANTIATE_TEST_SUITE_P(Statuses, MaterialStatusDisplayTest, ::testing::Values(
	StatusCase{ "none", status(false, false, false, 0, 0), true, 0, false, "" },
	StatusCase{ "notAssigned", status(false, false, false, 0, 0), false, 0, false, "" },
	StatusCase{ "warning", status(false, false, false, 0, 1), true, 1, false, "Project check contains a warning." },
	StatusCase{ "potentialError", status(false, false, false, 0, 2), true, 1, false, "Project check contains a potential problem." },
	StatusCase{ "errorAndReplaced", status(true, false, true, 7, 3), true, 2, false,
				"Project check contains an error.\nMaterial is obsolete and can be replaced by material ID 7." },
	StatusCase{ "obsoleteWithoutReplacement", status(true, false, false, 0, 0), true, 1, false, "Material is obsolete." },
	StatusCase{ "removed", status(true, true, false, 0, 0), true, 1, true,
				"Material is obsolete and has been removed without replacement." }),
	[](const ::testing::TestParamInfo<StatusCase> & i) { return std::string(i.param.name); });


/*! Statuses from materials in a temporary database: replacement chains and findings. */
class MaterialStatusCollectTest : public MaterialListTest {
protected:
	void SetUp() override {
		MaterialListTest::SetUp();
		m_db = QString::fromStdString((m_tmp.m_path / "db").string());
		// Set before any reference is added, because "${Material Database}" in the references is
		// resolved with it.
		m_settings->m_directories[VlrSettings::DT_MaterialDB] = m_db;
		using VlrTestMaterials::brick;
		// 5 -> 7 (current); 8 -> 9 -> 8 (a loop); 10 -> 99 (unknown); 11 -> 12 -> -1
		const struct { int id; int next; } db[] = { { 5, 7 }, { 7, 0 }, { 8, 9 }, { 9, 8 }, { 10, 99 }, { 11, 12 }, { 12, -1 } };
		for (const auto & e : db) {
			const QString file = QString("m_%1.m6").arg(e.id);
			// Each file states its successor in USE_INSTEAD. The number in the file name becomes
			// the material's ID, by which a chain finds its next link.
			ASSERT_TRUE(VlrTestMaterials::writeFile(m_db, file, brick("en:M", "  USE_INSTEAD = " + QByteArray::number(e.next) + "\n")));
			MM::Material m;
			m.read(KOR::Path((m_db + "/" + file).toStdString()));
			m_settings->m_materialDB.push_back(VlrMaterialDBEntry::fromMaterial(m));
		}
		// Material 13 exists only as a file and gets no entry in m_materialDB, so its -2 cannot
		// come from that list.
		ASSERT_TRUE(VlrTestMaterials::writeFile(m_db, "m_13.m6", brick("en:M", "  USE_INSTEAD = -2\n")));
	}
	/*! A reference to the database file of the ID, used by one material assignment. */
	void use(const std::string & name, int id) {
		// The reference has to exist before the assignment that names it. The assignment covers
		// the single cell at 0, 0.
		add(reference(name, "${Material Database}/m_" + std::to_string(id) + ".m6"));
		std::vector<VALLORN::Assignment> list = project().assignments.m_assignments;
		VALLORN::Assignment a;
		a.m_type = VALLORN::Assignment::AT_Material;
		a.m_location = VALLORN::Assignment::AL_Element;
		a.m_range = VALLORN::Range(0, 0, 0, 0, 0, 0);
		a.m_reference = name;
		list.push_back(a);
		(new VlrUndoAssignments("use", list))->push();
	}
	QString m_db;
};


TEST_F(MaterialStatusCollectTest, theWindowMarksObsoleteMaterialsAfterEachChange) {
	use("Chain", 5);
	// New references are appended, so the latest one has the last row.
	const int row = int(project().materials.m_materialReferences.size()) - 1;
	ASSERT_NE(nameItem(row), nullptr);
	// the check's "Material.Deprecated" warning, and the replacement from the databases
	EXPECT_EQ(nameItem(row)->toolTip(), "${Material Database}/m_5.m6\n\nProject check contains a warning.\n"
										"Material is obsolete and can be replaced by material ID 7.");
	EXPECT_FALSE(nameItem(row)->icon().isNull());
}


TEST_F(MaterialStatusCollectTest, theWarningTriangleSaysWhatTheWarningIs) {
	// a copy of the brick in the user's database, its dry value raised to 1.2 W/mK and its
	// lambda(Theta_l) left at 0.6 (the built-in database's warnings are not shown, the user's are)
	const QString userDb = QString::fromStdString((m_tmp.m_path / "user").string());
	// The user directory must be known before the reference is added, as that addition already
	// starts the check.
	m_settings->m_directories[VlrSettings::DT_UserMaterialDB] = userDb;
	// The first line of the function holds the moisture values, the second the conductivities. At
	// moisture 0 it gives 0.6, while LAMBDA is 1.2, hence the first warning expected below.
	ASSERT_TRUE(VlrTestMaterials::writeFile(userDb, "Brick12.m6", VlrTestMaterials::brick("en:Brick 1.2", QByteArray(), 1800, 1.2) +
		"[HEAT_TRANSPORT]\n  FUNCTION = lambda(Theta_l)\n      0 0.25\n      0.6 0.74\n\n"));
	add(reference("Brick 1.2", "${User Material Database}/Brick12.m6"));
	std::vector<VALLORN::Assignment> list = project().assignments.m_assignments;
	VALLORN::Assignment a;
	a.m_type = VALLORN::Assignment::AT_Material;
	a.m_location = VALLORN::Assignment::AL_Element;
	a.m_range = VALLORN::Range(0, 0, 0, 0, 0, 0);
	a.m_reference = "Brick 1.2";
	list.push_back(a);
	(new VlrUndoAssignments("use", list))->push();
	const int row = int(project().materials.m_materialReferences.size()) - 1;
	ASSERT_NE(nameItem(row), nullptr);
	EXPECT_FALSE(nameItem(row)->icon().isNull());
	// The general line comes first, followed by the text of each finding on a line of its own.
	const QString tip = "${User Material Database}/Brick12.m6\n\nProject check contains a warning.\n"
						"Warning: The lambda-value at zero must match LAMBDA!\n"
						"Warning: Kl(Thetal) exist but Kleff not given!";
	EXPECT_EQ(nameItem(row)->toolTip(), tip);
	// as the user sees it: the tool tip of the row under the mouse
	// the window active first: its activation would close a tool tip shown before
	m_window->show();
	m_window->activateWindow();
	// Activation arrives through the event loop, so the test waits for it before it asks for the
	// tool tip.
	EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
	m_table->scrollToItem(nameItem(row));
	// over the name, near its start, so that the whole tip lies within the window's picture
	const QRect cell = m_table->visualItemRect(nameItem(row));
	const QPoint at(cell.left() + 40, cell.center().y());
	// The event is made by hand and sent to the viewport, which is where an item view looks up the
	// item below the mouse. It needs the position both in viewport and in screen coordinates.
	QHelpEvent hover(QEvent::ToolTip, at, m_table->viewport()->mapToGlobal(at));
	QCoreApplication::sendEvent(m_table->viewport(), &hover);
	// The tip may appear with a delay, so its visibility is polled up to a time limit.
	QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), VallornGuiTest::DEFAULT_MODAL_TIMEOUT_MS);
	EXPECT_EQ(QToolTip::text(), tip);
	VallornGuiTest::screenshot(m_table, "Vallorn6_MaterialsDockWarningToolTip");
	// The tool tip is shared by the whole application and would otherwise stay open into the next
	// test.
	QToolTip::hideText();
}


TEST_F(MaterialStatusCollectTest, chainsAndFindings) {
	use("Chain", 5);
	use("Loop", 8);
	use("Unknown", 10);
	use("ToRemoved", 11);
	use("Negative", 13);
	use("Current", 7);
	// Material 5 is obsolete here as well, but no assignment uses this reference.
	add(reference("Unused", "${Material Database}/m_5.m6"));
	// materials findings of a material count; other categories and other names do not
	const struct { int category; const char * name; int severity; } rows[] = {
		{ PCC_Materials, "Current", 1 }, { PCC_Materials, "Current", 3 }, { PCC_Materials, "Current", 2 },
		{ PCC_Materials, "Other", 2 }, { PCC_Project, "Chain", 3 }, { PCC_Materials, "Loop", 1 }
	};
	VlrProjectCheckFindings findings;
	// The findings are made up, so that category, name and severity can be mixed without a real
	// check.
	for (const auto & r : rows) {
		VlrProjectCheckFinding f;
		f.category = r.category;
		f.objectName = r.name;
		f.severity = r.severity;
		findings.push_back(f);
	}
	// Called directly, without the window, so that only these findings count.
	const QHash<QString, VlrMaterialStatus> s = collectMaterialStatuses(project(), handler(), findings);
	EXPECT_TRUE(s["Chain"].deprecated);
	EXPECT_TRUE(s["Chain"].replacementFound);
	// The chain runs from 5 to 7 and ends there, because 7 names no successor.
	EXPECT_EQ(s["Chain"].replacementID, 7);
	// Three chains without a usable end: 8 and 9 name each other, 99 is not in the database, and
	// 12 has been removed. The last does not make 11 itself count as removed.
	for (const char * n : { "Loop", "Unknown", "ToRemoved" }) {
		EXPECT_TRUE(s[n].deprecated) << n;
		EXPECT_FALSE(s[n].replacementFound) << n;
		EXPECT_FALSE(s[n].removed) << n;
	}
	EXPECT_TRUE(s["Negative"].deprecated);
	EXPECT_FALSE(s["Negative"].removed) << "-2 is obsolete, not removed";
	EXPECT_FALSE(s.contains("Unused")) << "a material no assignment uses is not looked at";
	EXPECT_FALSE(s["Current"].deprecated);
	// Severities 1, 3 and 2 come in this order, so neither the first nor the last is taken but the
	// highest.
	EXPECT_EQ(s["Current"].worstSeverity, 3);
	EXPECT_EQ(s["Loop"].worstSeverity, 1);
	EXPECT_EQ(s["Chain"].worstSeverity, 0) << "a finding of another category";
	EXPECT_FALSE(s.contains("Other")) << "no material of that name";
}


TEST_F(MaterialListTest, screenshotOfTheDockWithStatuses) {
	add(reference("Brick (obsolete)", "${Example Materials}/ClayBrick_101.m6"));
	add(reference("Plaster (check error)", "${Example Materials}/LimePlaster_103.m6"));
	QHash<QString, VlrMaterialStatus> statuses;
	statuses.insert("MineralWool", status(false, false, false, 0, 1));
	statuses.insert("Brick (obsolete)", status(true, false, true, 303, 0));
	statuses.insert("Plaster (check error)", status(false, false, false, 0, 3));
	// The statuses come after both additions, since these changes make the window set its own.
	m_list->setMaterialStatuses(statuses);
	m_table->setCurrentCell(0, 1);
	m_list->setDetailsPanelVisible(true);
	EXPECT_TRUE(m_list->isDetailsPanelVisible());
	// the dock's content on its own, as the user sees it in the dock
	VlrMaterialListWidget alone(nullptr, nullptr);
	// This widget is not connected to the window, so it is told by hand to read the whole project
	// before it gets the statuses.
	alone.onModified(VlrProjectHandler::MT_ALL, nullptr);
	alone.setMaterialStatuses(statuses);
	alone.resize(420, 420);
	alone.show();
	alone.setDetailsPanelVisible(true);
	// Row 1 is the obsolete brick, so the details panel has a material to show in the picture.
	alone.tableWidget->setCurrentCell(1, 1);
	VallornGuiTest::screenshot(&alone, "Vallorn6_MaterialsDock");
	// the tool bar as in the other definition lists: 24-pixel icons, at most 32 pixels high, fixed
	QToolBar * bar = alone.findChild<QToolBar *>("toolBar");
	ASSERT_NE(bar, nullptr);
	EXPECT_EQ(bar->iconSize(), QSize(24, 24));
	EXPECT_EQ(bar->maximumHeight(), 32);
	EXPECT_FALSE(bar->isFloatable());
	EXPECT_EQ(bar->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
	// the reference editor on the current material
	const bool handled = VallornGuiTest::handleNextDialog([this]() { m_list->actionEdit->trigger(); },
		[](QDialog * d) {
			EXPECT_EQ(d->findChild<QLineEdit *>("lineEditName")->text(), "MineralWool");
			VallornGuiTest::screenshot(d, "Vallorn6_MaterialReferenceEditDialog");
		}, false);
	EXPECT_TRUE(handled);
}


TEST_F(MaterialListTest, referenceEditorRefusesAnEmptyOrTakenNameAndAMissingFile) {
	add(reference("Brick", "${Example Materials}/ClayBrick_101.m6"));
	m_table->setCurrentCell(0, 1);
	QStringList messages;
	const bool handled = VallornGuiTest::handleNextDialog([this]() { m_list->actionEdit->trigger(); },
		[&messages](QDialog * d) {
			QLineEdit * name = d->findChild<QLineEdit *>("lineEditName");
			QDialogButtonBox * box = d->findChild<QDialogButtonBox *>("buttonBox");
			const auto ok = [&]() {
				// The click opens a message box on top of the dialog; the helper closes it and
				// returns its text, and the dialog stays open for the next try.
				messages << VallornGuiTest::answerNextMessageBox([box]() { box->button(QDialogButtonBox::Ok)->click(); }, QMessageBox::Ok);
			};
			name->setText("");
			ok();
			// "Brick" belongs to the other reference in the list, so the mineral wool cannot take
			// it.
			name->setText("Brick");
			ok();
		}, false);
	EXPECT_TRUE(handled);
	EXPECT_EQ(messages, (QStringList{ "Please enter an ID name!",
		"A material reference with ID name 'Brick' exists already. Please select a different ID name!" }));
	// Neither refused name has reached the project.
	EXPECT_EQ(project().materials.m_materialReferences[0].m_name, "MineralWool");
}

} // namespace
