/*	The material editor's extended identification page as a user fills it (texts, lists, numbers
	and database types written to the file and read back), the sd(RH) views of a foil's contact
	resistance, the preview curves of the storage pages and the chart copied as a picture.
*/
#include <cmath>
#include <sstream>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtEndian>

#include <gtest/gtest.h>

#include <qwt_scale_div.h>
#include <qwt_text.h>

#include <KOR_LinearSpline.h>

#include <MM_Material.h>

#include <Plv_AbstractLineSeriesModel.h>
#include <Plv_Chart.h>

#include <Wendle_LanguageStringEditWidget1.h>

#include <VallornGuiTestSupport.h>

#include "VlrMaterialChartTableWidget.h"
#include "VlrMaterialEditDialog.h"
#include "VlrMaterialEditTestSupport.h"
#include "VlrMaterialEditWidget.h"

// The tests here run real widgets against materials built from one base brick and check three
// places: what the widget shows, what lands in the material, and what a file holds after a round
// trip. The edit widget works on its own m_material, so setMaterial comes first and storeInputs
// must run before the results are read or written. The chart table widget instead gets a pointer
// to the test's material, and a paste changes that material directly. The storage page tests
// recompute their expected curves from closed formulas. Clicks and visibility checks need a shown
// window.
typedef VlrMaterialChartTableWidget CTW;
typedef MM::MaterialIdentification MI;

namespace {

// A null German text leaves that language unset, which is how the tests get notes that must fall
// back to English on display.
KOR::MultiLanguageString texts(const char * en, const char * de) {
	KOR::MultiLanguageString s;
	s.setString(en, "en");
	if (de != nullptr)
		s.setString(de, "de");
	return s;
}

/*! A brick whose identification holds every extended field. */
MM::Material fullyIdentifiedBrick() {
	MM::Material m = brickWithBaseParameters();
	MI & id = m.m_identification;
	id.m_displayName = texts("Red brick", "Roter Ziegel");
	id.m_shortProductDescription = texts("Solid clay brick", "Vollziegel");
	// English only on purpose: with German as the current language the page must show this text,
	// yet must not store it as German.
	id.m_manufacturerNotes = texts("Fired at 1000 C", nullptr);
	id.m_image = KOR::Path("img/brick.png");
	id.m_investigator = "A. Investigator";
	id.m_sampleID = "S-17";
	id.m_samplingMethod = MI::S_CAST_KOR;
	id.m_country = "Germany";
	id.m_samplingContext = texts("Site visit", nullptr);
	id.m_testedVariant = texts("Variant B", "Variante B");
	id.m_samplePreparation = texts("Dried at 105 C", nullptr);
	id.m_sampleCondition = texts("Undamaged", nullptr);
	id.m_performedTests = texts("Sorption, cup test", nullptr);
	id.m_testReportID = texts("TR-2024-5", nullptr);
	id.m_useNotes = texts("Facades", "Fassaden");
	id.m_updates = texts("2024: new sorption data", nullptr);
	id.m_simulationInputNotes = texts("Use with rain load", nullptr);
	id.m_uDirection = "along the bed joint";
	id.m_vDirection = "across";
	id.m_wDirection = "thickness";
	id.m_copyright = "Test lab";
	id.m_signatureSource = "signed by the lab";
	id.m_dataSheetSource = "sheet 12";
	id.m_useInstead = 4711;
	id.m_aquisitionID = 17;
	// 0 is a real choice here, not the unset state: the combo box's first entry carries -1, so 0
	// selects the second one, "Possible".
	id.m_frostDamageCheck = 0;
	// 0x2A is 2 * 16 + 10 = 42, the decimal number the spin box is expected to show.
	id.m_qualityFlags = 0x2A;
	id.m_hatching = MI::HT_Masonry;
	// The numbers are also row numbers of the database type list, so these two check rows 3 and
	// 17.
	id.m_dataSets = { 3, 17 };
	return m;
}

/*! The identification section as the writer puts it into a file. */
std::string identificationText(MI id) {
	std::ostringstream s;
	id.write(s, 0, false);
	return s.str();
}

// Looks a widget up by its object name at any depth below w. ASSERT_NE works only in functions
// returning void, so a wrong name is recorded as a failure naming the child and the null pointer
// is still returned.
template <typename T>
T * child(QWidget & w, const char * name) {
	T * c = w.findChild<T *>(name);
	EXPECT_NE(c, nullptr) << name;
	return c;
}

/*! Types into a line edit as a user does (the old text selected and replaced). */
void retype(QLineEdit * e, const QString & text) {
	e->setFocus();
	e->selectAll();
	QTest::keyClick(e, Qt::Key_Delete);
	QTest::keyClicks(e, text);
	// Leaving the field with Tab ends the edit as a user would; Qt reports a line edit's editing
	// as finished on Return or when it loses the focus.
	QTest::keyClick(e, Qt::Key_Tab);
}

// The same steps for a spin box. Delete leaves an empty, intermediate text, the digits then build
// the new number, and leaving the field makes Qt settle the typed text as the value.
void retype(QSpinBox * s, const QString & text) {
	s->setFocus();
	s->selectAll();
	QTest::keyClick(s, Qt::Key_Delete);
	QTest::keyClicks(s, text);
	QTest::keyClick(s, Qt::Key_Tab);
}

/*! Clicks the check box of a list entry. */
void clickCheck(QListWidget * list, int row) {
	QListWidgetItem * item = list->item(row);
	// The row must be scrolled into view before its rectangle is taken, because visualItemRect
	// gives viewport coordinates and a click outside the viewport would miss the row.
	list->scrollToItem(item);
	const QRect r = list->visualItemRect(item);
	// The click goes to the viewport, which receives a scroll area's mouse events. Ten pixels from
	// the left edge hits the check box; a click on the entry's text would not toggle it.
	QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.left() + 10, r.center().y()));
}

// Rows come out in ascending order, so the result can be compared directly with a sorted list such
// as { 3, 17 }.
std::vector<int> checkedRows(const QListWidget * list) {
	std::vector<int> rows;
	for (int r = 0; r < list->count(); ++r)
		if (list->item(r)->checkState() == Qt::Checked)
			rows.push_back(r);
	return rows;
}

} // namespace


// ---- the extended identification ----

TEST(MaterialEditExtendedIdentification, entriesRangesAndTheFieldsOfAMaterial) {
	VlrMaterialEditWidget w;
	// The language is set before the material, so the notes are expected in German wherever a
	// German text exists.
	w.setLanguage("de", nullptr);
	w.setMaterial(fullyIdentifiedBrick());

	QComboBox * sampling = child<QComboBox>(w, "comboBoxSamplingMethod");
	ASSERT_EQ(sampling->count(), 5);
	EXPECT_EQ(sampling->itemText(0), "Unknown");
	EXPECT_EQ(sampling->itemText(1), "S_CAST_CUT_PRODUCER");
	EXPECT_EQ(sampling->itemText(4), "S_CAST_KOR");
	// The enum value is compared with the entry's data, not with its index, since the data is what
	// identifies the stored number.
	EXPECT_EQ(sampling->currentData().toInt(), int(MI::S_CAST_KOR));
	QComboBox * frost = child<QComboBox>(w, "comboBoxFrostDamageCheck");
	ASSERT_EQ(frost->count(), 2);
	// Data and index are shifted by one in this box: index 0 holds -1, so the brick's stored 0
	// appears at index 1.
	EXPECT_EQ(frost->itemData(0).toInt(), -1);
	EXPECT_EQ(frost->currentText(), "Possible");
	QComboBox * hatching = child<QComboBox>(w, "comboBoxHatchingType");
	ASSERT_EQ(hatching->count(), 14);
	EXPECT_EQ(hatching->itemText(13), "None");
	EXPECT_EQ(hatching->currentText(), "Masonry");
	QListWidget * dbTypes = child<QListWidget>(w, "listWidgetDBTypes");
	ASSERT_EQ(dbTypes->count(), 23);
	EXPECT_EQ(dbTypes->item(0)->text(), "Database type 0");
	EXPECT_EQ(dbTypes->item(22)->text(), "Database type 22");
	EXPECT_EQ(checkedRows(dbTypes), (std::vector<int>{ 3, 17 }));

	// The two number fields allow -1 below their ordinary values, while the quality flags start at
	// 0. All three share one upper limit, which matters for flags that use the high bits.
	struct Range { const char * name; int minimum; int value; };
	for (const Range & r : { Range{ "spinBoxDeprecatedState", -1, 4711 }, Range{ "spinBoxAquisitionID", -1, 17 },
							 Range{ "spinBoxQualityFlags", 0, 42 } }) {
		QSpinBox * s = child<QSpinBox>(w, r.name);
		EXPECT_EQ(s->minimum(), r.minimum) << r.name;
		EXPECT_EQ(s->maximum(), 999999999) << r.name;
		EXPECT_EQ(s->value(), r.value) << r.name;
	}
	// the notes show the current language, else English
	EXPECT_EQ(child<QPlainTextEdit>(w, "plainTextEditShortProductDescription")->toPlainText(), "Vollziegel");
	EXPECT_EQ(child<QPlainTextEdit>(w, "plainTextEditManufacturerNotes")->toPlainText(), "Fired at 1000 C");
	EXPECT_EQ(child<QLineEdit>(w, "lineEditUDirection")->text(), "along the bed joint");
	EXPECT_EQ(child<QLineEdit>(w, "lineEditMaterialImage")->text(), "img/brick.png");
	Wendle::LanguageStringEditWidget1 * variant = child<Wendle::LanguageStringEditWidget1>(w, "widgetTestedVariant");
	EXPECT_EQ(variant->shownLanguage(), "de");
	EXPECT_EQ(variant->string().string("en"), "Variant B");
	EXPECT_EQ(variant->m_caption, "Tested variant");
}

TEST(MaterialEditExtendedIdentification, everyFieldIsWrittenAndReadBackUnchanged) {
	QTemporaryDir dir;
	const MM::Material original = fullyIdentifiedBrick();
	VlrMaterialEditWidget w;
	w.setMaterial(original);
	// Storing without any edit must change nothing, so differences found after reading back come
	// from the widget, the writer or the reader.
	w.storeInputs();
	const QString path = dir.filePath("brick.m6");
	writeMaterialFileSafely(w.m_material, path);
	MM::Material back;
	back.read(KOR::Path(path.toStdString()));
	MI expected = original.m_identification;
	expected.m_date = back.m_identification.m_date;		// the writer dates an undated material
	// The texts cover the fields the writer emits; the data sets and quality flags are also
	// compared as values below, so they are checked even apart from their written form.
	EXPECT_EQ(identificationText(back.m_identification), identificationText(expected));
	EXPECT_EQ(back.m_identification.m_dataSets, (std::vector<int>{ 3, 17 }));
	EXPECT_EQ(back.m_identification.m_qualityFlags, 0x2Au);
}

TEST(MaterialEditExtendedIdentification, editsAsAUserMakesThemReachTheFile) {
	QTemporaryDir dir;
	VlrMaterialEditWidget w;
	w.setLanguage("de", nullptr);
	w.resize(1100, 900);
	w.show();
	// Focus, key presses and item rectangles depend on a window that is really on screen, so
	// nothing is typed before it is exposed.
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
	w.setMaterial(fullyIdentifiedBrick());
	QTabWidget * tabs = child<QTabWidget>(w, "tabWidget");
	// The page has to be the current tab, otherwise its fields are hidden and cannot take focus or
	// clicks.
	tabs->setCurrentWidget(child<QWidget>(w, "tabExtendedIdentification"));

	// The surrounding blanks are part of the test: the file must hold "B. Tester" without them.
	retype(child<QLineEdit>(w, "lineEditInvestigator"), "  B. Tester  ");
	retype(child<QLineEdit>(w, "lineEditCopyright"), "Other lab");
	retype(child<QSpinBox>(w, "spinBoxAquisitionID"), "99");
	// The enum value serves as the index here, so this entry's position in the list must equal its
	// number.
	child<QComboBox>(w, "comboBoxHatchingType")->setCurrentIndex(MI::HT_Insulation);
	child<QComboBox>(w, "comboBoxSamplingMethod")->setCurrentIndex(0);
	// Index 0 must be stored as its data, -1, and not as the index.
	child<QComboBox>(w, "comboBoxFrostDamageCheck")->setCurrentIndex(0);
	QPlainTextEdit * useNotes = child<QPlainTextEdit>(w, "plainTextEditUseNotes");
	// This replaces only the text of the shown language, German. The blanks are to be trimmed and
	// the English "Facades" has to survive.
	useNotes->setPlainText("  Innendämmung  ");
	QListWidget * dbTypes = child<QListWidget>(w, "listWidgetDBTypes");
	clickCheck(dbTypes, 3);		// off
	clickCheck(dbTypes, 20);	// on
	// Each click toggles one box: { 3, 17 } loses 3 and gains 20.
	EXPECT_EQ(checkedRows(dbTypes), (std::vector<int>{ 17, 20 }));
	w.storeInputs();

	const QString path = dir.filePath("brick.m6");
	writeMaterialFileSafely(w.m_material, path);
	MM::Material back;
	back.read(KOR::Path(path.toStdString()));
	const MI & id = back.m_identification;
	EXPECT_EQ(id.m_investigator, "B. Tester");
	EXPECT_EQ(id.m_copyright, "Other lab");
	EXPECT_EQ(id.m_aquisitionID, 99);
	EXPECT_EQ(id.m_hatching, int(MI::HT_Insulation));
	EXPECT_EQ(id.m_samplingMethod, 0);
	EXPECT_EQ(id.m_frostDamageCheck, -1);
	EXPECT_EQ(id.m_dataSets, (std::vector<int>{ 17, 20 }));
	EXPECT_EQ(id.m_useNotes.string("de"), "Innendämmung");
	EXPECT_EQ(id.m_useNotes.string("en"), "Facades") << "the other language stays";
	// the English stand-in of a note without German text is not copied into German
	EXPECT_EQ(id.m_manufacturerNotes.string("de"), "");
	EXPECT_EQ(id.m_manufacturerNotes.string("en"), "Fired at 1000 C");
	VallornGuiTest::screenshot(&w, "VlrMaterialEditWidget_ExtendedIdentification");
}

TEST(MaterialEditExtendedIdentification, valuesWithoutEntryOrBeyondTheRangeAreKept) {
	VlrMaterialEditWidget w;
	// the widget showed a material with entries for everything first
	w.setMaterial(fullyIdentifiedBrick());
	MM::Material odd = brickWithBaseParameters();
	// The sampling box has five entries and none for 9, so no entry can be selected and the number
	// has to survive outside the box.
	odd.m_identification.m_samplingMethod = 9;
	odd.m_identification.m_frostDamageCheck = 5;
	// This is 4294967280, far above the spin box maximum of 999999999, so the box can show only
	// its limit while the material must keep the real number.
	odd.m_identification.m_qualityFlags = 0xFFFFFFF0u;
	// Below the spin box minimum of -1, the same case at the lower end.
	odd.m_identification.m_useInstead = -7;
	// The list has rows 0 to 22: 2 can be checked, 40 has no row and must be carried along when
	// the checked rows are stored.
	odd.m_identification.m_dataSets = { 2, 40 };
	w.setMaterial(odd);
	EXPECT_EQ(child<QComboBox>(w, "comboBoxSamplingMethod")->currentIndex(), -1) << "not the former material's entry";
	EXPECT_EQ(child<QComboBox>(w, "comboBoxFrostDamageCheck")->currentIndex(), -1);
	EXPECT_EQ(child<QSpinBox>(w, "spinBoxQualityFlags")->value(), 999999999);
	// No input was touched, so storing must not replace the odd values with what the widgets
	// display: -1 as an index, or a number cut to the range.
	w.storeInputs();
	const MI & id = w.m_material.m_identification;
	EXPECT_EQ(id.m_samplingMethod, 9);
	EXPECT_EQ(id.m_frostDamageCheck, 5);
	EXPECT_EQ(id.m_qualityFlags, 0xFFFFFFF0u);
	EXPECT_EQ(id.m_useInstead, -7);
	EXPECT_EQ(id.m_dataSets, (std::vector<int>{ 2, 40 }));
	// a number the user changes is taken
	child<QSpinBox>(w, "spinBoxQualityFlags")->setValue(12);
	w.storeInputs();
	EXPECT_EQ(w.m_material.m_identification.m_qualityFlags, 12u);
}

TEST(MaterialEditExtendedIdentification, readOnlyLocksEveryInputOfThePage) {
	VlrMaterialEditWidget w;
	w.show();
	w.setMaterial(fullyIdentifiedBrick());
	w.setReadOnly(true);
	QWidget * page = child<QWidget>(w, "tabExtendedIdentification");
	for (QLineEdit * e : page->findChildren<QLineEdit *>()) {
		// findChildren searches at any depth and so also finds the line edit that each QSpinBox
		// contains; its parent tells it apart.
		if (qobject_cast<QSpinBox *>(e->parentWidget()) != nullptr)
			continue;		// the spin boxes' own edits, checked below
		EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
	}
	for (QPlainTextEdit * e : page->findChildren<QPlainTextEdit *>())
		EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
	for (QSpinBox * s : page->findChildren<QSpinBox *>())
		EXPECT_TRUE(s->isReadOnly()) << s->objectName().toStdString();
	for (QComboBox * c : page->findChildren<QComboBox *>()) {
		if (c->objectName().isEmpty())
			continue;		// the language choice of a text editor only picks what is shown
		// QComboBox has no read-only property, so the lock shows as two effects: it takes no focus
		// from the keyboard and lets mouse events pass through.
		EXPECT_EQ(c->focusPolicy(), Qt::NoFocus) << c->objectName().toStdString();
		EXPECT_TRUE(c->testAttribute(Qt::WA_TransparentForMouseEvents)) << c->objectName().toStdString();
	}
	QListWidget * dbTypes = child<QListWidget>(w, "listWidgetDBTypes");
	QTabWidget * tabs = child<QTabWidget>(w, "tabWidget");
	// The page must be in front for the list to have usable item rectangles for the clicks that
	// follow.
	tabs->setCurrentWidget(page);
	clickCheck(dbTypes, 5);
	EXPECT_EQ(checkedRows(dbTypes), (std::vector<int>{ 3, 17 }));
	w.setReadOnly(false);
	// The same click as before now toggles row 5. This shows that the locked list refused the
	// click, rather than the click having missed the check box.
	clickCheck(dbTypes, 5);
	EXPECT_EQ(checkedRows(dbTypes), (std::vector<int>{ 3, 5, 17 }));
}


// ---- the sd(RH) views of a foil's contact resistance ----

namespace {

// The x values are relative humidities as fractions from 0 to 1, the y values sd. The two curves
// differ in length and values, so showing the wrong one cannot pass. A curve that is not asked for
// is left as the base brick has it.
MM::Material foilWithContactResistance(bool plus, bool minus) {
	MM::Material m = brickWithBaseParameters();
	m.m_identification.m_flags = MI::FOILS;
	if (plus)
		m.m_vaporContactResistance.m_functions[MM::VaporContactResistanceModel::F_sd_pos].setValues({ 0, 0.5, 1 }, { 20, 5, 0.5 });
	if (minus)
		m.m_vaporContactResistance.m_functions[MM::VaporContactResistanceModel::F_sd_neg].setValues({ 0, 1 }, { 30, 2 });
	return m;
}

// Joins the first two columns of each row as "x;y", for example "0.5;5". Both cells of every row
// must hold an item, since they are read without a check.
QStringList rows(const QTableWidget * t) {
	QStringList r;
	for (int i = 0; i < t->rowCount(); ++i)
		r << t->item(i, 0)->text() + ";" + t->item(i, 1)->text();
	return r;
}

} // namespace

// One combination of contact resistance data and requested view. Empty rows mean that the view has
// nothing to show, and then the chart is expected to be disabled as well.
struct SdCase {
	const char *	name;
	bool			plus;
	bool			minus;
	CTW::MaterialFunctionType type;
	QStringList		rows;
};

// GoogleTest uses this operator to print a parameter in its messages; without it a struct appears
// as a dump of its bytes.
std::ostream & operator<<(std::ostream & os, const SdCase & c) { return os << c.name; }

// TEST_P needs a fixture class that names the parameter type; no state is shared between the
// cases.
class SdOfRelativeHumidity : public ::testing::TestWithParam<SdCase> {};

TEST_P(SdOfRelativeHumidity, showsTheContactResistanceWithoutChangingIt) {
	const SdCase & c = GetParam();
	MM::Material m = foilWithContactResistance(c.plus, c.minus);
	// A full copy taken before the widget sees the material, as the reference for the comparison
	// at the end.
	const MM::Material before = m;
	CTW w;
	w.resize(900, 500);
	w.show();
	// The function type is accepted even when there is no data for it; the cases with empty rows
	// expect true as well.
	ASSERT_TRUE(w.setFunctionType(&m, c.type));
	// An empty table may have no header item; the expected text then stands in for it, so the
	// title is compared only where a header exists.
	EXPECT_EQ(w.m_table[0]->horizontalHeaderItem(0) ? w.m_table[0]->horizontalHeaderItem(0)->text() : QString::fromUtf8("RH\n[\u2013]"), QString::fromUtf8("RH\n[\u2013]"));
	EXPECT_EQ(rows(w.m_table[0]), c.rows);
	// shown, not edited: nothing to create, remove or paste, and the table takes no edits
	EXPECT_FALSE(w.m_pushButtonCreateModel->isEnabled());
	EXPECT_FALSE(w.m_pushButtonRemoveModel->isEnabled());
	EXPECT_FALSE(w.m_pushButtonClean->isEnabled());
	EXPECT_FALSE(w.m_table[0]->isEnabled());
	EXPECT_EQ(w.m_chart[0]->isEnabled(), !c.rows.isEmpty());
	EXPECT_EQ(w.m_lineEditValue[0][0]->isVisible(), false);
	// Applying must succeed although nothing was edited, and the loop below checks that it leaves
	// every resistance function as it was.
	EXPECT_TRUE(w.applyToMaterial(&m, true));
	for (int f = 0; f < MM::VaporContactResistanceModel::NUM_F; ++f) {
		EXPECT_EQ(m.m_vaporContactResistance.m_functions[f].x(), before.m_vaporContactResistance.m_functions[f].x());
		EXPECT_EQ(m.m_vaporContactResistance.m_functions[f].y(), before.m_vaporContactResistance.m_functions[f].y());
	}
}

// The minus view appears only when both curves exist: with either one alone its table is expected
// to be empty. The last argument turns the case names into test names, so they must consist of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, SdOfRelativeHumidity, ::testing::Values(
	SdCase{ "plusOfAFoilWithBoth", true, true, CTW::MFT_VaporResistancePlus, { "0;20", "0.5;5", "1;0.5" } },
	SdCase{ "minusOfAFoilWithBoth", true, true, CTW::MFT_VaporResistanceMinus, { "0;30", "1;2" } },
	SdCase{ "plusOnlyGivesNoMinusView", true, false, CTW::MFT_VaporResistanceMinus, {} },
	SdCase{ "minusAloneIsNotShown", false, true, CTW::MFT_VaporResistanceMinus, {} },
	SdCase{ "noDataNoPlusView", false, false, CTW::MFT_VaporResistancePlus, {} }),
	[](const ::testing::TestParamInfo<SdCase> & i) { return std::string(i.param.name); });


// ---- preview curves of the storage pages ----

namespace {

/*! The clipboard after "Copy data 1": the axis titles, then one "x<tab>y" line per point. */
QStringList copiedData(CTW & w) {
	// Cleared first, so that text left from an earlier copy cannot pass for the result of this
	// click.
	QApplication::clipboard()->clear();
	QTest::mouseClick(w.m_pushButtonCopyData1, Qt::LeftButton);
	return QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
}

/*! The points of the chart's first series; none without a model. */
std::vector<std::pair<double, double> > chartPoints(PLV::Chart * chart) {
	std::vector<std::pair<double, double> > points;
	// The cast gives null for a chart without a model and for a model of another kind; both count
	// as no points.
	const PLV::AbstractLineSeriesModel * model = qobject_cast<const PLV::AbstractLineSeriesModel *>(chart->model());
	if (model == nullptr || model->seriesCount() == 0)
		return points;
	const int n = model->seriesData(0, PLV::AbstractLineSeriesModel::SeriesValueCount).toInt();
	for (int i = 0; i < n; ++i)
		points.emplace_back(model->xValues(0)[i], model->yValues(0)[i]);
	return points;
}

/*! Kelvin relation at 20 C: RH of a pF value. */
double rhOfPF(double pF) { return std::exp(-std::pow(10.0, pF) / 135403053.5); }

/*! A sorption isotherm given as Theta_l(RH): linear through (0, 0), (0.8, 0.02), (1, 0.3). */
double isotherm(double rh) { return rh <= 0.8 ? 0.02 * rh / 0.8 : 0.02 + (rh - 0.8) / 0.2 * 0.28; }

} // namespace

TEST(StoragePreview, retentionCurvesOfAnIsothermAreDrawnInBothCharts) {
	MM::Material m = brickWithBaseParameters();
	m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_RH].setValues({ 0, 0.8, 1 }, { 0, 0.02, 0.3 });
	CTW w;
	w.resize(1000, 500);
	w.show();
	ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_MoistureStoragePc));
	EXPECT_EQ(w.m_table[0]->rowCount(), 0);
	EXPECT_FALSE(w.m_chart[0]->isEnabled()) << "a preview, not a function";
	// The preview samples pF from 0.1 to 12.1 in steps of 0.1, which makes 121 points; no point is
	// placed at pF 0.
	EXPECT_EQ(chartPoints(w.m_chart[0]).size(), 121u);
	EXPECT_TRUE(w.m_chart[1]->isVisible());
	const QStringList lines = copiedData(w);
	ASSERT_EQ(lines.size(), 1 + 121);
	for (int k = 1; k <= 121; k += 10) {
		SCOPED_TRACE(k);
		const double pF = lines[k].section('\t', 0, 0).toDouble();
		EXPECT_NEAR(pF, k / 10.0, 1e-12);
		// The wider tolerance allows for the rounding of the copied text; the pF values have few
		// digits and come through unharmed.
		EXPECT_NEAR(lines[k].section('\t', 1).toDouble(), isotherm(rhOfPF(pF)), 1e-6);
	}
	// the inverse curve in chart 2, with x and y exchanged
	const std::vector<std::pair<double, double> > inverse = chartPoints(w.m_chart[1]);
	ASSERT_EQ(inverse.size(), 121u);
	EXPECT_NEAR(inverse.front().second, 0.1, 1e-12);
	// At pF 0.1 the relative humidity is practically 1, so the moisture is about 0.3. At pF 12.1
	// the exponential underflows to 0 and so does the moisture.
	EXPECT_NEAR(inverse.front().first, isotherm(rhOfPF(0.1)), 1e-6);
	EXPECT_NEAR(inverse.back().first, isotherm(rhOfPF(12.1)), 1e-6);
	VallornGuiTest::screenshot(&w, "VlrMaterialChartTableWidget_RetentionPreview");
	// nothing was written into the material
	EXPECT_TRUE(m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_pC_de].empty());
	EXPECT_TRUE(m.m_moistureStorage.m_functions[MM::MoistureStorage::F_pC_Thetal_de].empty());
}

TEST(StoragePreview, isothermOfARetentionCurveAndNoPreviewOfTheSameForm) {
	MM::Material m = brickWithBaseParameters();
	// theta linear in pF between (0, 0.3) and (12, 0)
	m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_pC_de].setValues({ 0, 12 }, { 0.3, 0 });
	CTW w;
	w.resize(1000, 500);
	w.show();
	ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_MoistureStorageRH));
	EXPECT_EQ(w.m_table[0]->rowCount(), 0);
	// the chart holds the points at full precision (the copied text has six digits)
	const std::vector<std::pair<double, double> > points = chartPoints(w.m_chart[0]);
	ASSERT_EQ(points.size(), 121u);
	EXPECT_EQ(copiedData(w).size(), 1 + 121);
	for (int k = 1; k <= 121; k += 12) {
		SCOPED_TRACE(k);
		const double pF = k / 10.0;
		// The vector has no title line, hence k - 1. At pF 0.1 the humidity is only about 1e-8
		// below 1, a difference that six digits would lose.
		EXPECT_NEAR(points[std::size_t(k - 1)].first, rhOfPF(pF), 1e-12);
		// The line reaches 0 at pF 12. The last sample, pF 12.1, would give 0.3 * (1 - 12.1 / 12)
		// = -0.0025, so the expected moisture is held at 0.
		EXPECT_NEAR(points[std::size_t(k - 1)].second, std::max(0.0, 0.3 * (1 - pF / 12)), 1e-6);
	}
	// the retention page of the same material shows its table and no preview in chart 2
	ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_MoistureStoragePc));
	EXPECT_EQ(w.m_table[0]->rowCount(), 2);
	EXPECT_EQ(chartPoints(w.m_chart[0]).size(), 2u) << "the table, no preview";
	EXPECT_FALSE(w.m_chart[1]->isVisible());
}


// The sorption isotherm's second chart enlarges the hygroscopic range (up to 95 % RH), from the
// table and from the preview of a retention curve; another function type leaves it hidden.
TEST(StoragePreview, isothermShowsItsHygroscopicRangeEnlarged) {
	MM::Material m = brickWithBaseParameters();
	m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_RH].setValues({ 0, 0.8, 1 }, { 0, 0.02, 0.3 });
	CTW w;
	w.resize(1000, 600);
	w.show();
	ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_MoistureStorageRH));
	EXPECT_EQ(w.m_table[0]->rowCount(), 3);
	ASSERT_TRUE(w.m_chart[1]->isVisible());
	const std::vector<std::pair<double, double> > part = chartPoints(w.m_chart[1]);
	// The points at 0 and 0.8 are kept, and the segment up to saturation is cut at 0.95: 0.02 +
	// 0.15 / 0.2 * 0.28 = 0.23.
	ASSERT_EQ(part.size(), 3u);
	EXPECT_DOUBLE_EQ(part[1].first, 0.8);
	EXPECT_DOUBLE_EQ(part[2].first, 0.95);
	EXPECT_NEAR(part[2].second, isotherm(0.95), 1e-12);
	// the axis ends near the hygroscopic moisture, not at saturation
	EXPECT_LT(w.m_chart[1]->axisScaleDiv(QwtPlot::yLeft).upperBound(), 0.3);
	EXPECT_TRUE(w.m_chart[1]->title().text().startsWith("Hygroscopic range"));
	VallornGuiTest::screenshot(&w, "VlrMaterialChartTableWidget_SorptionIsotherm");

	// an edited table value moves the enlarged curve with it
	w.storeCellValue(false, 1, 1, 0.04);
	EXPECT_NEAR(chartPoints(w.m_chart[1])[1].second, 0.04, 1e-12);

	// a retention curve's isotherm preview: the points up to 95 %
	MM::Material r = brickWithBaseParameters();
	r.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_pC_de].setValues({ 0, 12 }, { 0.3, 0 });
	ASSERT_TRUE(w.setFunctionType(&r, CTW::MFT_MoistureStorageRH));
	ASSERT_TRUE(w.m_chart[1]->isVisible());
	const std::vector<std::pair<double, double> > preview = chartPoints(w.m_chart[1]);
	// Guards the call of back() below, which needs at least one point.
	ASSERT_GE(preview.size(), 2u);
	for (const std::pair<double, double> & p : preview)
		EXPECT_LE(p.first, 0.95 + 1e-12);
	// RH 0.95 lies near pF 6.84, between the sample points 6.8 and 6.9, so the curve can end
	// exactly there only if a point is added at the limit.
	EXPECT_DOUBLE_EQ(preview.back().first, 0.95);

	// the retention page's second chart (the inverse curve) has no such title; other pages have no chart 2
	ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_MoistureStoragePc));
	ASSERT_TRUE(w.m_chart[1]->isVisible());
	// Both pages use the same chart object, so the title set for the enlarged range has to be
	// cleared when the page changes.
	EXPECT_TRUE(w.m_chart[1]->title().text().isEmpty()) << w.m_chart[1]->title().text().toStdString();
	ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_ThermalConductivityMoisture));
	EXPECT_FALSE(w.m_chart[1]->isVisible());
}

// ---- the chart copied as a picture ----

TEST(ChartCopy, theClipboardHoldsTheChartAsEmfAndPng) {
	MM::Material m = brickWithBaseParameters();
	CTW w;
	w.resize(1000, 560);
	w.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
	ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_LiquidDiffusivity));
	// Creating the model fills a two-row table, which gives the chart the curve that the red pixel
	// count relies on.
	QTest::mouseClick(w.m_pushButtonCreateModel, Qt::LeftButton);
	ASSERT_EQ(w.m_table[0]->rowCount(), 2);
	QApplication::clipboard()->clear();
	QTest::mouseClick(w.m_pushButtonExportChart, Qt::LeftButton);
	const QMimeData * mime = QApplication::clipboard()->mimeData();
	ASSERT_NE(mime, nullptr);
	ASSERT_TRUE(mime->hasFormat("image/x-emf"));
	const QByteArray emf = mime->data("image/x-emf");
	// 88 bytes is the smallest EMF header; the reads below stay within it.
	ASSERT_GE(emf.size(), 88);
	// Reads a 32-bit field at a byte offset. The conversion gives the same number on any host byte
	// order and copes with unaligned addresses.
	auto u32 = [&](int off) { return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(emf.constData() + off)); };
	EXPECT_EQ(u32(0), 1u) << "header record first";
	EXPECT_EQ(u32(40), 0x464D4520u) << "EMF signature";
	EXPECT_EQ(u32(48), quint32(emf.size())) << "the size in the header is the size of the picture";
	// the bounds of the picture are the chart's
	EXPECT_EQ(qint32(u32(16)) - qint32(u32(8)) + 1, w.m_chart[0]->width());
	EXPECT_EQ(qint32(u32(20)) - qint32(u32(12)) + 1, w.m_chart[0]->height());
	// the axis title is text in the picture (UTF-16), not pixels
	const QString title = "Moisture content";
	// size() counts 16-bit units, so the 16 characters of the title make 32 bytes to search for.
	const QByteArray utf16(reinterpret_cast<const char *>(title.utf16()), title.size() * 2);
	EXPECT_TRUE(emf.contains(utf16));
	// the raster form shows the red curve
	ASSERT_TRUE(mime->hasFormat("image/png"));
	const QImage png = QImage::fromData(mime->data("image/png"), "PNG");
	ASSERT_EQ(png.size(), w.m_chart[0]->size());
	int red = 0;
	for (int y = 0; y < png.height(); ++y)
		for (int x = 0; x < png.width(); ++x) {
			const QColor c(png.pixel(x, y));
			// The comparison adds 1 for each clearly red pixel. The thresholds leave some room for
			// shades, and the limit of 50 asks for a visible line, not an exact count.
			red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
		}
	EXPECT_GT(red, 50);
}

TEST(ChartCopy, copiedTablePastedBackIsTheSameFunction) {
	MM::Material m = brickWithBaseParameters();
	KOR::LinearSpline & rh = m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_RH];
	// near saturation the humidities differ beyond the sixth digit
	const std::vector<double> x{ 0, 0.5, 0.9999991, 0.9999997, 1 };
	const std::vector<double> y{ 0, 0.012345678901, 0.1234567, 0.2345678, 0.3 };
	rh.setValues(x, y);
	CTW w;
	w.resize(900, 500);
	w.show();
	ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_MoistureStorageRH));
	QTest::mouseClick(w.m_toolButtonCopyToClipboard[0], Qt::LeftButton);
	// Another function replaces the copied one, so that only a working paste can bring the old
	// values back. The page is then set again to show this new state.
	rh.setValues({ 0, 1 }, { 0, 0.1 });
	ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_MoistureStorageRH));
	QTest::mouseClick(w.m_toolButtonCopyFromClipboard[0], Qt::LeftButton);
	// Exact equality is intended: the copied text must carry enough digits to restore each double.
	// rh refers into the material, so the paste has to reach it without a separate apply step.
	EXPECT_EQ(rh.x(), x);
	EXPECT_EQ(rh.y(), y);
}

TEST(StoragePreview, showingTheStoragePagesLeavesTheStoredPairAsEntered) {
	// a retention pair that ends dry at pF 10: the calculation extends it to oven-dry, the editor
	// must not save that extension into the file
	MM::Material m = brickWithBaseParameters();
	m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_pC_de].setValues({ 0, 5, 10 }, { 0.3, 0.1, 0 });
	m.m_moistureStorage.m_functions[MM::MoistureStorage::F_pC_Thetal_de].setValues({ 0, 0.1, 0.3 }, { 10, 5, 0 });
	VlrMaterialEditWidget w;
	w.setMaterial(m);
	// Visits every page that works with the storage functions, the ice page included, on the
	// widget's own material, so that a change made by merely showing a page would be caught.
	for (CTW::MaterialFunctionType t : { CTW::MFT_MoistureStoragePc, CTW::MFT_MoistureStorageRH, CTW::MFT_UnfrozenWaterModel })
		w.functionEditor(t == CTW::MFT_UnfrozenWaterModel ? VlrMaterialEditWidget::FP_Ice : VlrMaterialEditWidget::FP_MoistureStorage)
			->setFunctionType(&w.m_material, t);
	w.storeInputs();
	const MM::MoistureStorage & ms = w.m_material.m_moistureStorage;
	// The pF values are checked in both directions, as x of one function and y of its inverse,
	// because an extension to oven-dry would add a point to them.
	EXPECT_EQ(ms.m_functions[MM::MoistureStorage::F_Thetal_pC_de].x(), (std::vector<double>{ 0, 5, 10 }));
	EXPECT_EQ(ms.m_functions[MM::MoistureStorage::F_pC_Thetal_de].y(), (std::vector<double>{ 10, 5, 0 }));
}
