/*	The quantity table as the output dialogs show it, the row height of the program's tables
	and the start of the post-processing program.
*/
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>

#include <KOR_Quantity.h>

#include <VallornGuiTestSupport.h>

#include "VlrPostProcessing.h"
#include "VlrQuantityTableView.h"
#include "VlrTestFixture.h"

namespace {

// The unit text goes through KOR::Unit and the colour through fromHtml, so the tests can give both
// as plain strings. Members not set here keep the values of a default-constructed quantity.
KOR::Quantity quantity(KOR::Quantity::type_t type, const char * name, const char * unit, const char * description,
					   const char * colour)
{
	KOR::Quantity q;
	q.m_type = type;
	q.m_name = name;
	q.m_unit = KOR::Unit(unit);
	q.m_description = description;
	q.m_color = KOR::Color::fromHtml(colour);
	return q;
}

class QuantityTableTest : public VlrProgramFixture {};

TEST_F(QuantityTableTest, quantitiesSortedByTypeAndByTheClickedColumn) {
	KOR::QuantityManager & list = m_settings->m_quantityManager;
	list.clear();
	// The flux goes in first and "Temperature" before "RelativeHumidity", so neither the insertion
	// order nor an alphabetical one gives the order expected below.
	list.addQuantity(quantity(KOR::Quantity::QT_FLUX, "TotalFluxHeat", "W/m2", "Summation flux for energy balance equation", "#FF0000"));
	list.addQuantity(quantity(KOR::Quantity::QT_STATE, "Temperature", "C", "Temperature", "#00FF00"));
	list.addQuantity(quantity(KOR::Quantity::QT_STATE, "RelativeHumidity", "%", "Relative humidity", "#0000FF"));

	VlrQuantityTableView view;
	setupQuantityTableView(&view);
	view.resize(700, 300);
	view.show();
	// The column geometry and the mouse clicks further down need a window that is laid out and
	// shown, so the test stops here if it does not appear.
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
	QAbstractItemModel * m = view.model();
	ASSERT_EQ(m->columnCount(), 5);
	ASSERT_EQ(m->rowCount(), 3);
	QStringList headers;
	for (int c = 0; c < 5; ++c)
		headers.append(m->headerData(c, Qt::Horizontal).toString());
	EXPECT_EQ(headers, (QStringList{ "", "Type", "Keyword", "Unit", "Description" }));
	// Reads the texts through the view's model at each call, so the same lambda shows the new row
	// order after the header has been clicked.
	auto column = [m](int c) {
		QStringList texts;
		for (int r = 0; r < m->rowCount(); ++r)
			texts.append(m->index(r, c).data().toString());
		return texts;
	};
	// state variables before fluxes, list order within a type
	EXPECT_EQ(column(2), (QStringList{ "Temperature", "RelativeHumidity", "TotalFluxHeat" }));
	EXPECT_EQ(column(1).front(), VlrSettings::quantityTypeString(0));
	// The units appear in display form: the "C" given above becomes a degree sign with C, and
	// "W/m2" gets a superscript two.
	EXPECT_EQ(column(3), (QStringList{ QString::fromUtf8("\u00b0C"), "%", QString::fromUtf8("W/m\u00b2") }));
	// Row 2 is the flux, so its decoration has to be the red it was created with.
	EXPECT_EQ(m->index(2, 0).data(Qt::DecorationRole).value<QColor>(), QColor("#FF0000"));
	EXPECT_EQ(view.columnWidth(0), view.verticalHeader()->minimumSectionSize());
	EXPECT_TRUE(view.alternatingRowColors());

	// the user sorts by name
	QHeaderView * header = view.horizontalHeader();
	// Mouse events of a header arrive at its viewport. The point lies 5 pixels inside the left
	// edge of section 2, the keyword column, at half the header's height.
	QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
					  QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
	EXPECT_EQ(column(2), (QStringList{ "RelativeHumidity", "Temperature", "TotalFluxHeat" }));
	// The click hits the unit column only. selectedRows() counts a row only if it is selected in
	// all columns, so a size of 1 shows that one cell selects its whole row.
	QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(m->index(1, 3)).center());
	EXPECT_EQ(view.selectionModel()->selectedRows().size(), 1);
	// The argument 2 asks for the index in the keyword column. After sorting by name, row 1 holds
	// "Temperature".
	EXPECT_EQ(view.selectionModel()->selectedRows(2).front().data().toString(), "Temperature");
}


TEST_F(QuantityTableTest, rowHeightFromTheFontWithOptionalDoubleMargin) {
	QTableView view;
	const int ls = QFontMetrics(QApplication::font()).lineSpacing();
	// The margin is 40 % of the line spacing, cut to whole pixels and at least 4. A line spacing
	// of 16 gives 6.4, so 6, and row heights of 22 and 28; a line spacing of 8 gives 3, which is
	// raised to 4.
	const int margin = std::max(4, static_cast<int>(0.4 * ls));
	adjustTableRowHeight(&view, false);
	EXPECT_EQ(view.verticalHeader()->defaultSectionSize(), ls + margin);
	adjustTableRowHeight(&view, true);
	EXPECT_EQ(view.verticalHeader()->defaultSectionSize(), ls + 2 * margin);
}


TEST(PostProcessingSessionFileTest, theOneSessionFileElseTheDirectoryName) {
	QTemporaryDir tmp;
	const QString dir = tmp.filePath("Wall");
	QDir().mkpath(dir);
	const QString project = dir + "/wall.v6p";
	// Without a session file the name comes from the directory, "Wall", and not from the project
	// file, "wall".
	EXPECT_EQ(findPostProcessingSessionFile(project), dir + "/Wall.k2");
	// The temporary QFile is closed and destroyed at the end of the statement; an empty file is
	// enough, as only its name counts.
	QFile(dir + "/results.k2").open(QIODevice::WriteOnly);
	EXPECT_EQ(findPostProcessingSessionFile(project), dir + "/results.k2");
	QFile(dir + "/other.k2").open(QIODevice::WriteOnly);
	// With two session files there is no single one to take, and the result is empty rather than
	// the directory's name.
	EXPECT_TRUE(findPostProcessingSessionFile(project).isEmpty());
	// A project in the root directory has no directory name to use, so the fixed name "analysis"
	// takes its place.
	EXPECT_EQ(findPostProcessingSessionFile("/wall.v6p"), "/analysis.k2");
}


TEST_F(QuantityTableTest, postProcessingStartsOnceWhileItRuns) {
	QTemporaryDir tmp;
	const QString program = tmp.filePath("post processor");
	const QString log = tmp.filePath("arguments.txt");
	// the stand-in runs until the test removes its hold file, however slow the machine
	const QString hold = tmp.filePath("hold");
	QFile(hold).open(QIODevice::WriteOnly);
	{
		QFile f(program);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		// Each argument is appended as a line of its own in brackets, so a split argument or a
		// second start would show up as additional lines.
		f.write(QString("#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\" >> '%1'; done\n"
						"while [ -e '%2' ]; do sleep 0.05; done\n").arg(log, hold).toUtf8());
		// The script has to be closed before it is started, as Linux refuses to execute a file
		// that is still open for writing.
		f.close();
		f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	}
	m_settings->m_kelvaneExecutable = program;
	Wendle::ProcessHandle held;
	// True means that no program is running and the caller has to start one; false, as below,
	// means that one is running already.
	EXPECT_TRUE(raisePostProcessingWindow(held));	// none started yet
	// Spaces, quotes and $(x) would be changed by a shell on the way, so the log proves that the
	// path arrives as one untouched argument.
	const QString session = tmp.filePath("my \"session\" $(x).k2");
	ASSERT_TRUE(startPostProcessing(held, session));
	ASSERT_TRUE(held.isValid());
	// A new QFileInfo for each poll, because an existing one may keep a cached size.
	ASSERT_TRUE(waitUntil([&]() { return QFileInfo(log).size() > 0; }, 30000));
	EXPECT_FALSE(raisePostProcessingWindow(held));
	QFile f(log);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_EQ(QString::fromUtf8(f.readAll()), "[" + session + "]\n");
	ASSERT_TRUE(QFile::remove(hold));
	ASSERT_TRUE(waitUntil([&]() { return !Wendle::ProcessLauncher::isRunning(held); }, 30000));
	// Once the program has ended, the call also resets the handle, so the next start begins from
	// an invalid one.
	EXPECT_TRUE(raisePostProcessingWindow(held));
	EXPECT_FALSE(held.isValid());

	m_settings->m_kelvaneExecutable = tmp.filePath("missing");
	EXPECT_FALSE(startPostProcessing(held, QString()));
}

} // namespace

namespace {

TEST_F(QuantityTableTest, screenshotOfTheProgramsQuantities) {
	QFile f(":/quantities.txt");
	ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
	// Quantities already in the manager are removed, so that the row count and the picture depend
	// on the resource file alone.
	m_settings->m_quantityManager.clear();
	m_settings->m_quantityManager.read(f.readAll().toStdString());
	VlrQuantityTableView view;
	setupQuantityTableView(&view);
	adjustTableRowHeight(&view, true);
	view.resize(900, 500);
	view.show();
	EXPECT_GT(view.model()->rowCount(), 10);
	VallornGuiTest::screenshot(&view, "Vallorn6_QuantityTableView");
}

} // namespace
