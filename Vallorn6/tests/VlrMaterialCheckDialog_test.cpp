/*	The project check results dialog as the user works it: the tree with its captions,
	colours and expansion, the warnings toggle, the buttons and their requests, and the export
	as Markdown or text, golden texts compared whole.
*/
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "VlrMaterialCheckDialog.h"
#include "VlrTestFixture.h"

namespace {

// The finding's severity is given here and not derived from its messages, which are pushed on
// later. That lets a test build a finding whose own severity differs from that of its messages. An
// index of -1 stands for a finding without an assignment index.
VlrProjectCheckFinding finding(int category, const QString & name, int severity, int index = -1) {
	VlrProjectCheckFinding f;
	f.category = category;
	f.objectName = name;
	f.severity = severity;
	f.assignmentIndex = index;
	return f;
}

VlrProjectCheckMessage message(int severity, const QString & code, const QString & text,
							   std::vector<VlrProjectCheckDetail> details = {})
{
	return { severity, code, text, details };
}

/*! Findings of all three severities in three categories. */
VlrProjectCheckFindings sample() {
	// The order matters: Materials, Outputs, Materials. The tree gathers both material findings
	// under one category item, while the export keeps the input order and so writes the heading
	// "Materials" twice.
	VlrProjectCheckFindings list;
	VlrProjectCheckFinding brick = finding(PCC_Materials, "Brick", PCS_Warning);
	// The recommendation has an empty text on purpose: neither the tree nor the export may show a
	// line for it, so one detail of the two remains.
	brick.messages.push_back(message(PCS_Warning, "Material.Deprecated", "Material 'Brick' is deprecated.",
									 { { PCD_PossibleConsequence, "Outdated data." }, { PCD_Recommendation, "" } }));
	list.push_back(brick);
	// The assignment index 4 has to come back unchanged as the third argument of the edit request.
	VlrProjectCheckFinding grid = finding(PCC_Outputs, "T", PCS_Error, 4);
	// Detail kind 9 has no caption, so its line begins with the bare colon: ": odd kind" in the
	// tree and "**:** odd kind" in Markdown.
	grid.messages.push_back(message(PCS_Error, "Output.GridMissing", "Grid missing.",
									{ { PCD_Recommendation, "Create it." }, { 9, "odd kind" } }));
	list.push_back(grid);
	VlrProjectCheckFinding plaster = finding(PCC_Materials, "Plaster", PCS_PotentialError);
	plaster.messages.push_back(message(PCS_PotentialError, "Material.FunctionNotMonotonic", "Not monotonic.",
									   { { PCD_Condition, "Strict checks." } }));
	// A warning next to a potential error in one finding: with warnings hidden Plaster stays in
	// the tree and in the export, but without this message.
	plaster.messages.push_back(message(PCS_Warning, "Material.ParameterMissing", "Parameter missing."));
	list.push_back(plaster);
	return list;
}

class MaterialCheckDialogTest : public VlrProgramFixture {
protected:
	// Shows a new dialog in place of the last one and looks up its widgets by object name, so
	// renaming a widget in the dialog breaks the tests here. Tree items and widget pointers taken
	// from an earlier dialog are dangling after a second call. The assertion leaves only this
	// helper, not the test that called it.
	void open(const VlrProjectCheckFindings & findings) {
		m_dialog.reset(new VlrMaterialCheckDialog(findings, nullptr));
		m_dialog->show();
		m_tree = m_dialog->findChild<QTreeWidget *>("treeWidget");
		m_warnings = m_dialog->findChild<QCheckBox *>("checkBoxShowWarnings");
		m_label = m_dialog->findChild<QLabel *>("labelNoResults");
		m_edit = m_dialog->findChild<QPushButton *>("pushButtonEditMaterial");
		m_help = m_dialog->findChild<QPushButton *>("pushButtonOpenHelp");
		m_export = m_dialog->findChild<QPushButton *>("pushButtonExport");
		ASSERT_TRUE(m_tree && m_warnings && m_label && m_edit && m_help && m_export);
	}
	// The category captions from top to bottom, so that a comparison checks their order as well as
	// their presence.
	QStringList topLevel() const {
		QStringList l;
		for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
			l << m_tree->topLevelItem(i)->text(0);
		return l;
	}
	/*! Exports through the file dialog with the file name and filter chosen there. */
	void exportTo(const QString & file, const QString & filter) {
		// The first function triggers the export, the second fills in the file dialog that comes
		// up. An assertion failing in either ends only that function, and the test goes on.
		ASSERT_TRUE(VallornGuiTest::handleNextDialog([this]() { QTest::mouseClick(m_export, Qt::LeftButton); },
			[&](QDialog * d) {
				QFileDialog * fd = qobject_cast<QFileDialog *>(d);
				ASSERT_NE(fd, nullptr);
				fd->selectNameFilter(filter);
				// "fileNameEdit" is the object name of the line edit in Qt's own file dialog. A
				// native dialog of the platform has no such child, and the lookup would give null.
				fd->findChild<QLineEdit *>("fileNameEdit")->setText(file);
			}, true));
	}

	// Owns the dialog, which has no parent. The raw pointers below belong to the dialog's widget
	// tree and are valid only until the next open().
	std::unique_ptr<VlrMaterialCheckDialog>	m_dialog;
	QTreeWidget *	m_tree = nullptr;
	QCheckBox *		m_warnings = nullptr;
	QLabel *		m_label = nullptr;
	QPushButton *	m_edit = nullptr;
	QPushButton *	m_help = nullptr;
	QPushButton *	m_export = nullptr;
};

// The export of sample() with warnings shown. A blank line closes each finding, and Brick's empty
// recommendation leaves no trace.
const char * const MARKDOWN_ALL =
	"# Vallorn project check results\n\n"
	"## Materials\n\n### Brick\n\n"
	"- **Warning:** Material 'Brick' is deprecated.\n"
	"  - **Possible consequence:** Outdated data.\n\n"
	"## Outputs\n\n### T\n\n"
	"- **Error:** Grid missing.\n"
	"  - **Recommendation:** Create it.\n"
	"  - **:** odd kind\n\n"
	"## Materials\n\n### Plaster\n\n"
	"- **Potential error:** Not monotonic.\n"
	"  - **Condition:** Strict checks.\n"
	"- **Warning:** Parameter missing.\n\n";

// The export of sample() with warnings hidden: Brick is gone with its only message, and Plaster
// keeps the potential error but loses "Parameter missing.".
const char * const TEXT_ERRORS =
	"Vallorn project check results\n\n"
	"Outputs\nT\n"
	"[Error] Grid missing.\n"
	"    Recommendation: Create it.\n"
	"    : odd kind\n\n"
	"Materials\nPlaster\n"
	"[Potential error] Not monotonic.\n"
	"    Condition: Strict checks.\n\n";

} // namespace


TEST_F(MaterialCheckDialogTest, emptyListShowsTheCompletedLabel) {
	open({});
	EXPECT_EQ(m_dialog->windowTitle(), "Project check");
	EXPECT_EQ(m_tree->topLevelItemCount(), 0);
	EXPECT_TRUE(m_label->isVisible());
	EXPECT_EQ(m_label->text(), "The project check was completed without errors or warnings.");
	// Without findings the export still gives its title line and a blank line, not an empty
	// string.
	EXPECT_EQ(m_dialog->resultsText(true), "# Vallorn project check results\n\n");
	EXPECT_EQ(m_dialog->resultsText(false), "Vallorn project check results\n\n");
}


TEST_F(MaterialCheckDialogTest, onlyWarningsAreHiddenUntilShown) {
	VlrProjectCheckFindings list;
	VlrProjectCheckFinding w = finding(PCC_Interfaces, "wall", PCS_Warning);
	w.messages.push_back(message(PCS_Warning, "Interface.X", "warn"));
	list.push_back(w);
	// a potential error whose messages are all warnings has nothing to show either
	VlrProjectCheckFinding p = finding(PCC_Solver, "Solver parameters", PCS_PotentialError);
	// The messages decide what is shown, not the severity of the finding: this potential error
	// holds only a warning and stays hidden until warnings are enabled.
	p.messages.push_back(message(PCS_Warning, "Solver.X", "warn too"));
	list.push_back(p);
	open(list);
	EXPECT_EQ(m_tree->topLevelItemCount(), 0);
	EXPECT_EQ(m_label->text(), "No errors are visible. Warnings exist and can be shown by enabling 'Show warnings'.");
	// A check box reacts only to clicks on its indicator and label, not on the empty space of a
	// widget stretched wider. The click therefore goes 5 pixels from the left edge at half the
	// height, not to the centre.
	QTest::mouseClick(m_warnings, Qt::LeftButton, {}, QPoint(5, m_warnings->height() / 2));
	ASSERT_TRUE(m_warnings->isChecked());
	EXPECT_EQ(topLevel(), QStringList({ "Interfaces", "Solver" }));
	EXPECT_FALSE(m_label->isVisible());
}


TEST_F(MaterialCheckDialogTest, treeGroupsByFirstShownCategoryWithColoursAndExpansion) {
	open(sample());
	// warnings hidden: the deprecated warning and its finding are not shown
	EXPECT_EQ(topLevel(), QStringList({ "Outputs", "Materials" }));
	// Showing the warnings changes the order: Brick becomes the first shown finding, so Materials
	// moves ahead of Outputs. Tree items are therefore fetched only after this line.
	m_warnings->setChecked(true);
	EXPECT_EQ(topLevel(), QStringList({ "Materials", "Outputs" }));
	QTreeWidgetItem * materials = m_tree->topLevelItem(0);
	ASSERT_EQ(materials->childCount(), 2);
	EXPECT_EQ(materials->child(0)->text(0), "Brick");
	EXPECT_EQ(materials->child(1)->text(0), "Plaster");
	EXPECT_TRUE(materials->isExpanded());
	EXPECT_TRUE(materials->child(1)->isExpanded());
	QTreeWidgetItem * notMonotonic = materials->child(1)->child(0);
	// Categories and objects start expanded, messages start collapsed: the details are there as
	// children but have to be opened by the user.
	EXPECT_FALSE(notMonotonic->isExpanded());
	// The colour follows the severity of the single message, not that of the finding: the two
	// messages below Plaster differ, #B05A00 for the potential error and #9A6700 for the warning.
	EXPECT_EQ(notMonotonic->foreground(0).color(), QColor("#B05A00"));
	EXPECT_EQ(materials->child(1)->child(1)->foreground(0).color(), QColor("#9A6700"));
	EXPECT_EQ(m_tree->topLevelItem(1)->child(0)->child(0)->foreground(0).color(), QColor("#C00000"));
	ASSERT_EQ(notMonotonic->childCount(), 1);
	EXPECT_EQ(notMonotonic->child(0)->text(0), "Condition: Strict checks.");
	EXPECT_EQ(notMonotonic->child(0)->foreground(0).color(), QColor("#666666"));
	// an empty detail text is left out
	EXPECT_EQ(materials->child(0)->child(0)->childCount(), 1);
	EXPECT_EQ(m_tree->topLevelItem(1)->child(0)->child(0)->child(1)->text(0), ": odd kind");
}


TEST_F(MaterialCheckDialogTest, buttonsFollowTheCurrentItemAndEmitTheRequests) {
	open(sample());
	m_warnings->setChecked(true);
	// Both spies listen to this first dialog only. The one opened later in the test needs a spy of
	// its own.
	QSignalSpy edit(m_dialog.get(), &VlrMaterialCheckDialog::editProjectObjectRequested);
	QSignalSpy replace(m_dialog.get(), &VlrMaterialCheckDialog::replaceDeprecatedMaterialRequested);
	QTreeWidgetItem * materials = m_tree->topLevelItem(0);
	QTreeWidgetItem * outputs = m_tree->topLevelItem(1);

	m_tree->setCurrentItem(materials);
	// A category row stands for no single object, so there is nothing to edit and no message to
	// open help for.
	EXPECT_FALSE(m_edit->isEnabled());
	EXPECT_FALSE(m_help->isEnabled());

	// The message with the code "Material.Deprecated": here the edit button turns into "Replace"
	// and will send the other request.
	QTreeWidgetItem * deprecated = materials->child(0)->child(0);
	m_tree->setCurrentItem(deprecated);
	EXPECT_TRUE(m_edit->isEnabled());
	EXPECT_EQ(m_edit->text(), "Replace");
	EXPECT_TRUE(m_help->isEnabled());

	m_tree->setCurrentItem(deprecated->child(0));		// a detail line: no category above it
	EXPECT_FALSE(m_edit->isEnabled());
	EXPECT_FALSE(m_help->isEnabled());
	// The caption has to fall back to "Edit" when the current item changes, or "Replace" would
	// stay on rows it does not fit.
	EXPECT_EQ(m_edit->text(), "Edit");

	// An object row is enough for editing, a message need not be selected. The request carries
	// category, object name and assignment index, here PCC_Outputs, "T" and 4.
	m_tree->setCurrentItem(outputs->child(0));
	EXPECT_TRUE(m_edit->isEnabled());
	EXPECT_EQ(m_edit->text(), "Edit");
	QTest::mouseClick(m_edit, Qt::LeftButton);
	ASSERT_EQ(edit.count(), 1);
	EXPECT_EQ(edit[0][0].toInt(), PCC_Outputs);
	EXPECT_EQ(edit[0][1].toString(), "T");
	EXPECT_EQ(edit[0][2].toInt(), 4);
	// The edit request also closes the dialog as accepted, which is why the second half of the
	// test opens a new one.
	EXPECT_EQ(m_dialog->result(), QDialog::Accepted);

	open(sample());
	m_warnings->setChecked(true);
	QSignalSpy replace2(m_dialog.get(), &VlrMaterialCheckDialog::replaceDeprecatedMaterialRequested);
	m_tree->setCurrentItem(m_tree->topLevelItem(0)->child(0)->child(0));
	QTest::mouseClick(m_edit, Qt::LeftButton);
	ASSERT_EQ(replace2.count(), 1);
	EXPECT_EQ(replace2[0][0].toString(), "Brick");
	// The old spy watched the dialog in which "Edit" was clicked: its count of 0 shows that an
	// edit does not send a replace request as well.
	EXPECT_EQ(replace.count(), 0);
}


TEST_F(MaterialCheckDialogTest, solverFindingsCannotBeEdited) {
	VlrProjectCheckFindings list;
	VlrProjectCheckFinding s = finding(PCC_Solver, "Solver parameters", PCS_Error);
	s.messages.push_back(message(PCS_Error, "SolverParameter.RelativeToleranceInvalid", "RelTol."));
	list.push_back(s);
	open(list);
	// The same kind of row, an object below its category, has the button enabled for Outputs. Here
	// the Solver category alone keeps it disabled.
	m_tree->setCurrentItem(m_tree->topLevelItem(0)->child(0));
	EXPECT_FALSE(m_edit->isEnabled());
}


TEST_F(MaterialCheckDialogTest, exportTextsAreTheGoldenOnes) {
	open(sample());
	// The text follows the state of the check box: hidden warnings are missing from the export
	// too. The argument picks the format, false for plain text and true for Markdown.
	EXPECT_EQ(m_dialog->resultsText(false), TEXT_ERRORS);
	m_warnings->setChecked(true);
	EXPECT_EQ(m_dialog->resultsText(true), MARKDOWN_ALL);
}


TEST_F(MaterialCheckDialogTest, exportChoosesFormatAndSuffix) {
	VallornTest::TempDir dir;
	open(sample());
	m_warnings->setChecked(true);
	struct Case { const char * name; const char * filter; const char * written; bool markdown; };
	// A name without suffix takes it from the chosen filter: "nosuffix" with the Markdown filter
	// becomes "nosuffix.md". A given suffix is kept and decides the format without regard to case,
	// so "results.MD" is Markdown, and "other.log" is written as plain text.
	const Case CASES[] = {
		{ "plain", "Text files (*.txt)", "plain.txt", false },
		{ "results.MD", "All files (*)", "results.MD", true },
		{ "nosuffix", "Markdown files (*.md)", "nosuffix.md", true },
		{ "other.log", "All files (*)", "other.log", false },
	};
	for (const Case & c : CASES) {
		exportTo(QString::fromStdString(dir.path(c.name)), c.filter);
		const std::string written = VallornTest::TempDir::readFile(dir.path(c.written));
		EXPECT_EQ(QString::fromStdString(written), m_dialog->resultsText(c.markdown)) << c.name;
	}
}


TEST_F(MaterialCheckDialogTest, failedExportWarnsAndLeavesTheOldFile) {
	VallornTest::TempDir dir;
	// The old file has to exist before the directory is locked, since it is what the failed export
	// must leave as it was.
	const std::string target = dir.writeFile("old.md", "old content\n");
	open(sample());
	{
		VallornGuiTest::LockedDir lock(QString::fromStdString(dir.m_path.string()));
		if (!lock.locked())
			GTEST_SKIP() << "the directory cannot be locked here";
		// the file dialog and the warning box after it, answered as they come
		QString text;
		bool fileDialogSeen = false;
		// The click below is answered by two modal dialogs in turn, so a single shot would not do.
		// The repeating timer keeps firing in their event loops and handles whichever is active at
		// that moment.
		QTimer poll;
		poll.setInterval(20);
		QObject::connect(&poll, &QTimer::timeout, [&]() {
			QWidget * modal = QApplication::activeModalWidget();
			if (QFileDialog * fd = qobject_cast<QFileDialog *>(modal)) {
				fileDialogSeen = true;
				// The target exists already. Without this option Qt would ask about overwriting in
				// a message box of its own, which the branch below would take for the warning.
				fd->setOption(QFileDialog::DontConfirmOverwrite);
				fd->findChild<QLineEdit *>("fileNameEdit")->setText(QString::fromStdString(target));
				// accept() is protected in QFileDialog but public in QDialog, hence the cast. The
				// call is virtual, so the file dialog's own version still runs.
				static_cast<QDialog *>(fd)->accept();
			}
			else if (QMessageBox * box = qobject_cast<QMessageBox *>(modal)) {
				text = box->text();
				box->accept();
			}
		});
		poll.start();
		QTest::mouseClick(m_export, Qt::LeftButton);
		poll.stop();
		EXPECT_TRUE(fileDialogSeen);
		EXPECT_EQ(text, QString("The project check results could not be written to '%1'.").arg(QString::fromStdString(target)));
	}
	EXPECT_EQ(VallornTest::TempDir::readFile(target), "old content\n");
	// A failed export does not close the dialog: the user can try again with another file.
	EXPECT_TRUE(m_dialog->isVisible());
}


/*! The dialog as photographed: every finding of the three severities open, in its colour, the
	deprecated material's message current and its buttons ready, nothing cut.
*/
TEST_F(MaterialCheckDialogTest, screenshotWithAllSeverities) {
	open(sample());
	m_warnings->setChecked(true);
	m_dialog->resize(900, 500);
	// Messages start collapsed, so without this the detail rows would be missing from the picture
	// and the check of expanded items below would fail.
	m_tree->expandAll();
	m_tree->setCurrentItem(m_tree->topLevelItem(0)->child(0)->child(0));
	QApplication::processEvents();
	VallornGuiTest::screenshot(m_dialog.get(), "vallorn6-project-check-dialog");

	EXPECT_TRUE(m_warnings->isChecked());
	EXPECT_FALSE(m_label->isVisible());
	EXPECT_EQ(m_tree->headerItem()->text(0), "Project objects and findings");
	// the tree top to bottom, one level of indent each; each line with the colour it is drawn in
	// (empty: the view's own)
	QStringList lines;
	// A std::function and not a plain lambda, because the walk calls itself for the children.
	std::function<void(QTreeWidgetItem *, int)> walk = [&](QTreeWidgetItem * item, int depth) {
		const QBrush brush = item->foreground(0);
		// Two blanks for each level, then the caption, then the colour if one is set: "Brick" at
		// depth 1 gives "  Brick", "Grid missing." at depth 2 gives "    Grid missing. #C00000".
		lines << QString(depth * 2, ' ') + item->text(0)
				 + (brush.style() == Qt::NoBrush ? QString() : " " + brush.color().name().toUpper());
		EXPECT_TRUE(item->childCount() == 0 || item->isExpanded()) << item->text(0).toStdString();
		for (int i = 0; i < item->childCount(); ++i)
			walk(item->child(i), depth + 1);
	};
	for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
		walk(m_tree->topLevelItem(i), 0);
	EXPECT_EQ(lines, QStringList({
		"Materials",
		"  Brick",
		"    Material 'Brick' is deprecated. #9A6700",
		"      Possible consequence: Outdated data. #666666",
		"  Plaster",
		"    Not monotonic. #B05A00",
		"      Condition: Strict checks. #666666",
		"    Parameter missing. #9A6700",
		"Outputs",
		"  T",
		"    Grid missing. #C00000",
		"      Recommendation: Create it. #666666",
		"      : odd kind #666666",
	})) << lines.join("\n").toStdString();
	// a deprecated material is replaced, and its message has help
	ASSERT_NE(m_tree->currentItem(), nullptr);
	EXPECT_EQ(m_tree->currentItem()->text(0), "Material 'Brick' is deprecated.");
	EXPECT_TRUE(m_tree->currentItem()->isSelected());
	for (QPushButton * b : { m_edit, m_help, m_export }) {
		EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
		EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
	}
	EXPECT_EQ(m_edit->text(), "Replace");
	EXPECT_EQ(m_help->text(), "Open help");
	EXPECT_EQ(m_export->text(), "Export");
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(m_dialog.get());
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
}


/*! A finding longer than the window is wide is shown whole: its row wraps it into as many lines
	as it needs at the column's width (no "…"), and its tool tip holds the text as well.
*/
TEST_F(MaterialCheckDialogTest, longFindingsWrapInsteadOfBeingCut) {
	const QString text = "Longwave radiation in interface 'Outside' set but no valid climate data for counter "
						 "radiation exist: the climate data file holds temperature and relative humidity only, "
						 "and the solver stops at its initialisation with a critical error.";
	const QString detail = "The interface takes the longwave counter radiation from the location's climate data; "
						   "without it no balance of the surface can be computed.";
	VlrProjectCheckFinding f = finding(PCC_Interfaces, "Outside", PCS_Error);
	f.messages.push_back(message(PCS_Error, "Interface.LongWaveRadiation", text, { { PCD_Explanation, detail } }));
	open({ f });
	m_tree->expandAll();
	// Narrow enough that neither text fits on one line. The events are processed afterwards so
	// that the row heights are worked out for this width before they are measured.
	m_dialog->resize(420, 500);
	QApplication::processEvents();
	QTreeWidgetItem * messageItem = m_tree->topLevelItem(0)->child(0)->child(0);
	ASSERT_EQ(messageItem->text(0), text);
	QTreeWidgetItem * detailItem = messageItem->child(0);
	for (QTreeWidgetItem * item : { messageItem, detailItem }) {
		SCOPED_TRACE(item->text(0).toStdString());
		EXPECT_EQ(item->toolTip(0), item->text(0));
		// The rectangle of an item inside a collapsed parent is empty, so this relies on the
		// expandAll() above.
		const QRect row = m_tree->visualItemRect(item);
		ASSERT_FALSE(row.isEmpty());
		// the text at the width the row gives it, wrapped at words: the row is as high
		const QFontMetrics fm(m_tree->font());
		// The height the text needs when wrapped 8 pixels narrower than its row. The 10000 is only
		// a height that the text cannot reach.
		const QRect wrapped = fm.boundingRect(QRect(0, 0, row.width() - 8, 10000), Qt::TextWordWrap, item->text(0));
		// Keeps the comparison below meaningful: a text that fits on one or two lines would hardly
		// show whether rows grow with their content.
		EXPECT_GT(wrapped.height(), 2 * fm.lineSpacing()) << "the text needs several lines at this width";
		EXPECT_GE(row.height(), wrapped.height());
		EXPECT_LE(row.right(), m_tree->viewport()->width()) << "no part of the row lies outside the view";
	}
	EXPECT_EQ(m_tree->textElideMode(), Qt::ElideNone);
}


/*! Before a start the dialog says why: errors refuse the start (only Close), warnings ask
	(Start anyway or Cancel) and are shown at once; an edit request is no start.
*/
TEST_F(MaterialCheckDialogTest, startQuestionsOfErrorsAndOfWarnings) {
	// offersStart drives four expectations at once: the start button and Cancel exist, Close does
	// not, and the warnings are shown.
	struct Case { VlrMaterialCheckDialog::StartQuestion question; bool offersStart; const char * sentence; };
	const Case CASES[] = {
		{ VlrMaterialCheckDialog::SQ_StartRefused, false, "The simulation was not started" },
		{ VlrMaterialCheckDialog::SQ_StartAnyway, true, "Start the simulation anyway?" },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.sentence);
		open(sample());
		m_dialog->setStartQuestion(c.question);
		QApplication::processEvents();
		QLabel * question = m_dialog->findChild<QLabel *>("labelStartQuestion");
		EXPECT_TRUE(question->isVisible());
		EXPECT_TRUE(question->text().contains(c.sentence)) << question->text().toStdString();
		QPushButton * start = m_dialog->findChild<QPushButton *>("pushButtonStartAnyway");
		// An assertion and not an expectation, because the pointer decides further down whether
		// the start is tried at all.
		ASSERT_EQ(start != nullptr, c.offersStart);
		QDialogButtonBox * box = m_dialog->findChild<QDialogButtonBox *>("buttonBox");
		EXPECT_EQ(box->button(QDialogButtonBox::Close) != nullptr, !c.offersStart);
		EXPECT_EQ(box->button(QDialogButtonBox::Cancel) != nullptr, c.offersStart);
		// When only warnings stand in the way they are the reason for the question, so the dialog
		// switches them on itself. A refused start leaves the box unchecked.
		EXPECT_EQ(m_warnings->isChecked(), c.offersStart);
		// an edit closes the dialog without the start
		m_tree->setCurrentItem(m_tree->topLevelItem(0)->child(0));
		QTest::mouseClick(m_edit, Qt::LeftButton);
		EXPECT_FALSE(m_dialog->isVisible());
		EXPECT_FALSE(m_dialog->startAnywayChosen());
		if (start != nullptr) {
			// The edit has closed the dialog, so it is shown again to try the start in the same
			// object: the flag must change from false to true.
			m_dialog->show();
			QTest::mouseClick(start, Qt::LeftButton);
			EXPECT_FALSE(m_dialog->isVisible());
			EXPECT_TRUE(m_dialog->startAnywayChosen());
			// An edit request ends as accepted too, so the result alone does not tell a start from
			// an edit. Callers have to ask startAnywayChosen().
			EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
		}
	}
}
