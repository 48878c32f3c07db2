/*	The material edit widget and the material editor dialog as a user drives them: base
	parameters typed into the table (questions and error boxes answered), flags, category and
	dates, opening files of the built-in and the user database, Apply, Ok, Cancel and Reset,
	and a save that fails.
*/
#include <fstream>
#include <sstream>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <MM_Material.h>

#include <VallornGuiTestSupport.h>

#include "VlrDateFromString.h"
#include "VlrMaterialChartTableWidget.h"
#include "VlrMaterialDBTableModel.h"
#include "VlrMaterialEditDialog.h"
#include "VlrMaterialEditTestSupport.h"
#include "VlrMaterialEditWidget.h"
#include "VlrScreenFit.h"
#include "VlrTestFixture.h"

namespace {

/*! A box that appeared: title and text. */
struct Box {
	QString title;
	QString text;
};

/*! Answers message boxes as they appear, one button each in the given order, while the action
	runs and after it until there has been one box for each button (a queued box included);
	a box beyond the list is closed with its escape button. Gives back every box seen.
*/
std::vector<Box> answerBoxes(const std::function<void()> & action, const std::vector<QMessageBox::StandardButton> & buttons) {
	std::vector<Box> seen;
	QTimer timer;
	timer.setInterval(20);
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		QMessageBox * box = nullptr;
		for (QWidget * w : QApplication::topLevelWidgets())
			if (w->isVisible() && qobject_cast<QMessageBox *>(w) != nullptr)
				box = qobject_cast<QMessageBox *>(w);
		if (box == nullptr)
			return;
		seen.push_back({ box->windowTitle(), box->text() });
		const std::size_t i = seen.size() - 1;
		if (i < buttons.size() && box->button(buttons[i]) != nullptr)
			box->button(buttons[i])->click();
		else
			box->reject();
	});
	timer.start();
	action();
	QElapsedTimer clock;
	clock.start();
	while (seen.size() < buttons.size() && clock.elapsed() < VallornGuiTest::DEFAULT_MODAL_TIMEOUT_MS)
		QTest::qWait(20);
	QApplication::processEvents();	// a box posted beyond the list would open now
	timer.stop();
	return seen;
}

/*! Clicks a check box on its indicator (a wide box does not take clicks beyond its text). */
void clickBox(QCheckBox * box) {
	ASSERT_NE(box, nullptr);
	QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
}

QTableWidget * table(VlrMaterialEditWidget & w) {
	return w.findChild<QTableWidget *>("tableWidgetBasicProperties");
}

/*! Row of a parameter in the table, -1 when it has none. */
int rowOf(VlrMaterialEditWidget & w, int group, int index) {
	return parameterRow(table(w), group, index);
}

bool editable(VlrMaterialEditWidget & w, int group, int index) {
	const int r = rowOf(w, group, index);
	return r >= 0 && (table(w)->item(r, 1)->flags() & Qt::ItemIsEditable);
}

/*! Double-clicks the value cell, types the text and presses Return, as a user does. */
void typeIntoValueCell(VlrMaterialEditWidget & w, int group, int index, const QString & text) {
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);	// editors closed before
	typeIntoParameterCell(table(w), group, index, text);
}

QString cellText(VlrMaterialEditWidget & w, int group, int index) {
	const int r = rowOf(w, group, index);
	return r < 0 ? QString("<no row>") : table(w)->item(r, 1)->text();
}

double param(const MM::Material & m, int group, int index) {
	const KOR::Parameter & p = group == 0 ? m.m_paraStorage[index] : (group == 1 ? m.m_paraTransport[index] : m.m_paraMechanical[index]);
	return p.get_value(p.m_ioUnit);
}

MM::Material threeParameterMaterial() {
	MM::Material m;
	m.m_identification.m_name.setString("Test brick", "en");
	m.m_paraStorage[MM::Material::MP_RHO].set("RHO", 1800, "kg/m3");
	m.m_paraStorage[MM::Material::MP_CE].set("CE", 850, "J/kgK");
	m.m_paraTransport[MM::Material::MP_LAMBDA].set("LAMBDA", 0.6, "W/mK");
	return m;
}

std::string fileBytes(const QString & path) {
	std::ifstream in(path.toStdString(), std::ios_base::binary);
	std::ostringstream s;
	s << in.rdbuf();
	return s.str();
}

const char * const CLAY_BRICK = VALLORN_SOURCE_DIR "/data/examples/materials/ClayBrick_101.m6";

// --- the widget ---

TEST(MaterialEditWidget, tableRowsShowAllAndEditabilityFollowTheFlagBoxes) {
	VlrMaterialEditWidget w;
	w.resize(900, 700);
	w.show();
	w.setMaterial(threeParameterMaterial());
	QTableWidget * t = table(w);
	ASSERT_EQ(t->rowCount(), 3);
	EXPECT_EQ(t->horizontalHeaderItem(0)->text(), "Parameter");
	EXPECT_EQ(t->horizontalHeaderItem(2)->text(), "Unit");
	EXPECT_TRUE(t->item(0, 0)->text().startsWith(QString::fromUtf8("ρ - ")));
	EXPECT_EQ(t->item(0, 1)->text(), "1800");
	EXPECT_EQ(t->item(0, 2)->text(), QString::fromUtf8("kg/m³"));	// display unit; the file keeps "kg/m3"
	EXPECT_TRUE(t->item(2, 0)->text().startsWith(QString::fromUtf8("λdry - ")));
	EXPECT_EQ(t->item(2, 2)->text(), QString::fromUtf8("W/(m·K)"));

	clickBox(w.findChild<QCheckBox *>("checkBoxShowAllBasicParameter"));
	ASSERT_EQ(t->rowCount(), 21);
	EXPECT_EQ(cellText(w, 0, MM::Material::MP_THETA_POR), "-");
	EXPECT_EQ(rowOf(w, 0, MM::Material::MP_THETA_LIM_HYG), -1);
	EXPECT_FALSE(editable(w, 0, MM::Material::MP_THETA_80));

	struct FlagCase { const char * box; std::vector<std::pair<int, int> > locked, open; };
	const FlagCase cases[] = {
		{ "checkBoxAir", { { 0, 2 }, { 0, 3 }, { 0, 4 } }, { { 1, 2 }, { 1, 4 } } },
		{ "checkBoxVaporTight", { { 1, 2 }, { 1, 3 } }, { { 0, 2 }, { 1, 1 } } },
		{ "checkBoxWaterTight", { { 1, 1 }, { 1, 4 }, { 1, 5 } }, { { 0, 3 }, { 1, 2 } } },
		{ "checkBoxAirTight", { { 1, 6 } }, { { 0, 0 }, { 2, 0 } } },
	};
	for (const FlagCase & c : cases) {
		SCOPED_TRACE(c.box);
		QCheckBox * box = w.findChild<QCheckBox *>(c.box);
		clickBox(box);
		for (auto gi : c.locked)
			EXPECT_FALSE(editable(w, gi.first, gi.second)) << gi.first << "," << gi.second;
		for (auto gi : c.open)
			EXPECT_TRUE(editable(w, gi.first, gi.second)) << gi.first << "," << gi.second;
		clickBox(box);
	}
	// vapour and water tight together lock the storage rows too
	clickBox(w.findChild<QCheckBox *>("checkBoxVaporTight"));
	clickBox(w.findChild<QCheckBox *>("checkBoxWaterTight"));
	EXPECT_FALSE(editable(w, 0, MM::Material::MP_THETA_EFF));
	EXPECT_EQ(w.m_material.m_identification.m_flags, 4 + 8);
	w.setReadOnly(true);
	for (int r = 0; r < t->rowCount(); ++r)
		EXPECT_FALSE(t->item(r, 1)->flags() & Qt::ItemIsEditable) << r;
}

TEST(MaterialEditWidget, typedMewDoublesMewRHAndSdAfterYes) {
	MM::Material m = threeParameterMaterial();
	m.m_paraTransport[MM::Material::MP_MEW].set("MEW", 10, "-");
	m.m_paraTransport[MM::Material::MP_SD].set("SD", 1, "m");
	m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_mew_RH].setValues({ 0, 0.5, 1 }, { 10, 8, 5 });
	VlrMaterialEditWidget w;
	w.resize(900, 700);
	w.show();
	w.setMaterial(m);
	const std::vector<Box> boxes = answerBoxes([&]() { typeIntoValueCell(w, 1, MM::Material::MP_MEW, "20"); },
											   { QMessageBox::Yes });
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].title, QString::fromUtf8("Change µ"));
	EXPECT_EQ(cellText(w, 1, MM::Material::MP_MEW), "20");
	EXPECT_EQ(cellText(w, 1, MM::Material::MP_SD), "2");
	const std::vector<double> & y = w.m_material.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_mew_RH].y();
	EXPECT_EQ(y, (std::vector<double>{ 20, 16, 10 }));
}

TEST(MaterialEditWidget, kgThatCannotBeScaledShowsTheErrorAndKeepsTheValue) {
	MM::Material m = threeParameterMaterial();
	m.m_paraTransport[MM::Material::MP_KG].set("KG", 1e-10, "s");
	m.m_airTransport[0].m_functions[MM::AirTransport::F_Kg_Thetal].setValues({ 0, 0.3 }, { 0, 1e-12 });
	VlrMaterialEditWidget w;
	w.resize(900, 700);
	w.show();
	w.setMaterial(m);
	const std::vector<Box> boxes = answerBoxes([&]() { typeIntoValueCell(w, 1, MM::Material::MP_KG, "2e-10"); },
											   { QMessageBox::Yes, QMessageBox::Ok });
	ASSERT_EQ(boxes.size(), 2u);
	EXPECT_EQ(boxes[0].title, "Change Kg");
	EXPECT_EQ(boxes[1].title, "Error scaling Kg(Theta_l) function");
	EXPECT_EQ(boxes[1].text, "Cannot scale spline function if scaling value is 0");
	EXPECT_DOUBLE_EQ(param(w.m_material, 1, MM::Material::MP_KG), 2e-10);
	EXPECT_EQ(cellText(w, 1, MM::Material::MP_KG), "2e-10");
}

/*! Clicks the button of that text in the first message box that appears while the action runs;
	gives back the box's title and text (empty when none came). Any later box is closed. With a
	screenshot name the first box is saved as a screenshot before the click.
*/
Box clickInBox(const std::function<void()> & action, const QString & buttonText, const QString & screenshot = QString()) {
	Box seen;
	QTimer timer;
	timer.setInterval(20);
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		for (QWidget * w : QApplication::topLevelWidgets()) {
			QMessageBox * box = qobject_cast<QMessageBox *>(w);
			if (box == nullptr || !box->isVisible())
				continue;
			const bool first = seen.title.isEmpty();
			if (first) {
				seen = { box->windowTitle(), box->text() };
				if (!screenshot.isEmpty()) {
					timer.stop();	// the screenshot waits for the window manager; no second tick meanwhile
					VallornGuiTest::screenshot(box, screenshot);
					timer.start();
				}
			}
			QAbstractButton * chosen = nullptr;
			for (QAbstractButton * b : box->buttons())
				if (first && b->text() == buttonText)
					chosen = b;
			if (chosen != nullptr)
				chosen->click();
			else
				box->reject();
		}
	});
	timer.start();
	action();
	QApplication::processEvents();	// a box posted by the action would open now
	timer.stop();
	return seen;
}

/*! The example clay brick (LAMBDA 0.6 W/mK, lambda(Theta_l) 0.6 at 0 to 0.74 at 0.25) in the
	editor, the thermal transport page open as the user opens it.
*/
struct BrickInEditor {
	BrickInEditor() {
		MM::Material m;
		m.read(KOR::Path(CLAY_BRICK));
		w.resize(1100, 800);
		w.show();
		w.setMaterial(m);
		QTabWidget * tabs = w.findChild<QTabWidget *>();
		QWidget * page = w.findChild<QWidget *>("tabThermalTransport");
		if (tabs != nullptr && page != nullptr)
			tabs->setCurrentWidget(page);
		editor = w.functionEditor(VlrMaterialEditWidget::FP_ThermalTransport);
	}
	/*! The read-out of the conductivity (beside the moisture content and the humidity). */
	Wendle::ValidatingLineEdit * lambdaReadOut() const { return editor->m_lineEditValue[0][2]; }
	Wendle::ValidatingLineEdit * moistureInput() const { return editor->m_lineEditValue[0][0]; }
	const KOR::LinearSpline & lambdaThetal() const {
		return w.m_material.m_thermalTransport[0].m_functions[MM::ThermalTransport::F_lambda_Thetal];
	}
	/*! The conductivity the solver computes from the edited material at a moisture content. */
	double solverLambda(double thetal) const {
		MM::Material m = w.m_material;
		m.m_thermalTransport[0].prepareCalculation(m, 0);
		return m.m_thermalTransport[0].lambda(thetal, 293.15, 0);
	}

	VlrMaterialEditWidget			w;
	VlrMaterialChartTableWidget *	editor = nullptr;
};

/*! A new lambda dry typed into the table, and the answer given to the question that follows. */
struct LambdaDryCase {
	const char *	name;
	const char *	button;
	double			factor;		///< of the function and of the solver's conductivity
};

void PrintTo(const LambdaDryCase & c, std::ostream * os) { *os << c.name; }

class LambdaDryTyped : public ::testing::TestWithParam<LambdaDryCase> {};

TEST_P(LambdaDryTyped, asksWhetherToScaleTheFunctionTheSolverUses) {
	const LambdaDryCase & c = GetParam();
	BrickInEditor b;
	ASSERT_NE(b.editor, nullptr);
	ASSERT_TRUE(b.lambdaReadOut()->isVisible());
	EXPECT_EQ(b.editor->m_labelValue[0][2]->text(), QString::fromUtf8("λ [W/(m·K)]"));
	EXPECT_DOUBLE_EQ(b.lambdaReadOut()->value(), 0.6);
	EXPECT_NEAR(b.solverLambda(0), 0.6, 1e-12);
	const Box box = clickInBox([&]() { typeIntoValueCell(b.w, 1, MM::Material::MP_LAMBDA, "1.2"); },
							   QString::fromUtf8(c.button), QString("Vallorn6_MaterialEditLambdaDry_%1").arg(c.name));
	EXPECT_EQ(box.title, QString::fromUtf8("λdry changed"));
	EXPECT_TRUE(box.text.contains(QString::fromUtf8("λ(θl) gives 0.6 W/(m·K) at zero moisture content."))) << box.text.toStdString();
	EXPECT_TRUE(box.text.contains("by 2,")) << box.text.toStdString();
	EXPECT_EQ(cellText(b.w, 1, MM::Material::MP_LAMBDA), "1.2");
	// the function, its read-out and the solver's conductivity all follow the answer
	ASSERT_EQ(b.lambdaThetal().y().size(), 2u);
	EXPECT_NEAR(b.lambdaThetal().y()[0], 0.6 * c.factor, 1e-12);
	EXPECT_NEAR(b.lambdaThetal().y()[1], 0.74 * c.factor, 1e-12);
	EXPECT_NEAR(b.lambdaReadOut()->value(), 0.6 * c.factor, 1e-12);
	EXPECT_NEAR(b.solverLambda(0), 0.6 * c.factor, 1e-12);
	EXPECT_NEAR(b.solverLambda(0.125), 0.67 * c.factor, 1e-12);
	EXPECT_EQ(b.editor->m_table[0]->item(0, 1)->text(), QString("%L1").arg(0.6 * c.factor));
}

INSTANTIATE_TEST_SUITE_P(Answers, LambdaDryTyped, ::testing::Values(
	LambdaDryCase{ "scaled", "Scale the function to the new value", 2 },
	LambdaDryCase{ "kept", "Keep the function", 1 }),
	[](const ::testing::TestParamInfo<LambdaDryCase> & i) { return std::string(i.param.name); });

TEST(MaterialEditWidget, readOutsFollowAnEditedFunctionTable) {
	BrickInEditor b;
	ASSERT_NE(b.editor, nullptr);
	// the user looks at the conductivity at a moisture content of 0.125 m3/m3
	QTest::keyClick(b.moistureInput(), Qt::Key_A, Qt::ControlModifier);
	QTest::keyClicks(b.moistureInput(), QString("%L1").arg(0.125));
	QTest::keyClick(b.moistureInput(), Qt::Key_Return);
	EXPECT_NEAR(b.lambdaReadOut()->value(), 0.67, 1e-9);		// halfway from 0.6 to 0.74
	// then types 1.2 for the dry value into the function's table
	editCell(b.editor->m_table[0], 0, 1, QString("%L1").arg(1.2));
	EXPECT_NEAR(b.lambdaThetal().y()[0], 1.2, 1e-12);
	EXPECT_NEAR(b.moistureInput()->value(), 0.125, 1e-12) << "the point looked at stays";
	EXPECT_NEAR(b.lambdaReadOut()->value(), 0.97, 1e-9);		// halfway from 1.2 to 0.74
	VallornGuiTest::screenshot(&b.w, "Vallorn6_MaterialEditLambdaReadOut");
}

TEST(MaterialEditWidget, entriesThatAreNotTakenAndRemoval) {
	VlrMaterialEditWidget w;
	w.resize(900, 700);
	w.show();
	MM::Material m = threeParameterMaterial();
	m.m_paraTransport[MM::Material::MP_AW].set("AW", 0.3, "kg/m2s05");
	w.setMaterial(m);
	// a letter is no number: the cell shows the old value
	typeIntoValueCell(w, 1, MM::Material::MP_AW, "x");
	EXPECT_EQ(cellText(w, 1, MM::Material::MP_AW), "0.3");
	EXPECT_DOUBLE_EQ(param(w.m_material, 1, MM::Material::MP_AW), 0.3);
	// an empty entry removes a removable parameter: its row goes
	typeIntoValueCell(w, 1, MM::Material::MP_AW, "");
	EXPECT_EQ(rowOf(w, 1, MM::Material::MP_AW), -1);
	EXPECT_TRUE(w.m_material.m_paraTransport[MM::Material::MP_AW].m_name.empty());
	// RHO cannot be removed; with "Show all" an invalid entry in an unset row shows "-"
	typeIntoValueCell(w, 0, MM::Material::MP_RHO, "");
	EXPECT_EQ(cellText(w, 0, MM::Material::MP_RHO), "1800");
	clickBox(w.findChild<QCheckBox *>("checkBoxShowAllBasicParameter"));
	typeIntoValueCell(w, 1, MM::Material::MP_DLEFF, "abc");
	EXPECT_EQ(cellText(w, 1, MM::Material::MP_DLEFF), "-");
	// a mechanical value is stored
	typeIntoValueCell(w, 2, MM::Material::MP_ALPHA, "0.008");
	EXPECT_EQ(cellText(w, 2, MM::Material::MP_ALPHA), "0.008");
	EXPECT_EQ(w.m_material.m_paraMechanical[MM::Material::MP_ALPHA].m_name, "ALPHA");
}

TEST(MaterialEditWidget, categoryEntriesAndTheIdOfNoEntry) {
	VlrMaterialEditWidget w;
	QComboBox * c = w.findChild<QComboBox *>("comboBoxCategoryFirst");
	ASSERT_EQ(c->count(), 13);
	EXPECT_EQ(c->itemData(0).toInt(), MM::MaterialCategory::COATING);
	EXPECT_EQ(c->itemText(12), "Miscellaneous");
	EXPECT_EQ(c->itemData(12).toInt(), MM::MaterialCategory::MISC);

	MM::Material m = threeParameterMaterial();
	w.setMaterial(m);		// category 0
	EXPECT_EQ(c->currentIndex(), -1);
	w.storeInputs();
	EXPECT_EQ(w.m_material.m_identification.m_category.m_first, 0);

	m.m_identification.m_category.m_first = MM::MaterialCategory::MISC;
	w.setMaterial(m);
	EXPECT_EQ(c->currentText(), "Miscellaneous");
	c->setCurrentIndex(2);
	EXPECT_EQ(c->currentText(), "Building brick");
	w.storeInputs();
	EXPECT_EQ(w.m_material.m_identification.m_category.m_first, MM::MaterialCategory::BRICK);
	// a category has the one name the database list shows for it
	for (int i = 0; i < c->count(); ++i)
		EXPECT_EQ(c->itemText(i), VlrMaterialDBTableModel::categoryDescription(c->itemData(i).toInt())) << i;
}

TEST(MaterialEditWidget, dateOfAReusedWidgetForAMaterialWithoutDate) {
	VlrMaterialEditWidget w;
	MM::Material dated = threeParameterMaterial();
	dated.m_identification.m_date = "05.03.2019";
	w.setMaterial(dated);
	QDateEdit * date = w.findChild<QDateEdit *>("dateEditDate");
	EXPECT_EQ(date->date(), QDate(2019, 3, 5));
	MM::Material undated = threeParameterMaterial();
	undated.m_identification.m_productionDate = "not a date";
	w.setMaterial(undated);
	EXPECT_EQ(date->date(), QDate(2000, 1, 1));
	EXPECT_EQ(w.findChild<QDateEdit *>("dateEditProductionDate")->date(), QDate(2000, 1, 1));
	w.storeInputs();
	EXPECT_EQ(w.m_material.m_identification.m_date, "") << "not the previous material's date";
	EXPECT_EQ(w.m_material.m_identification.m_productionDate, "not a date") << "kept until the user picks one";
	w.findChild<QDateEdit *>("dateEditSamplingDate")->setDate(QDate(2021, 12, 24));
	w.storeInputs();
	EXPECT_EQ(w.m_material.m_identification.m_samplingDate, "24.12.2021");

	struct LangCase { const char * lang; const char * format; };
	for (const LangCase & c : { LangCase{ "de", "dd.MM.yyyy" }, LangCase{ "en", "MM/dd/yyyy" }, LangCase{ "it", "MM/dd/yyyy" } }) {
		w.setLanguage(c.lang, nullptr);
		EXPECT_EQ(date->displayFormat(), c.format) << c.lang;
	}
}

TEST(MaterialEditWidget, commentsPerLanguage) {
	struct Case { const char * lang; int tabs; };
	for (const Case & c : { Case{ "en", 2 }, Case{ "de", 3 }, Case{ "it", 3 } }) {
		SCOPED_TRACE(c.lang);
		VlrMaterialEditWidget w;
		w.setLanguage(c.lang, nullptr);
		MM::Material m = threeParameterMaterial();
		m.m_identification.m_comments.setString("english text", "en");
		m.m_identification.m_comments.setString("deutscher Text", "de");
		w.setMaterial(m);
		QTabWidget * tabs = w.findChild<QTabWidget *>("tabWidgetComment");
		EXPECT_EQ(tabs->count(), c.tabs);
		EXPECT_EQ(tabs->tabText(0), c.lang);
		QPlainTextEdit * current = tabs->widget(0)->findChild<QPlainTextEdit *>();
		EXPECT_EQ(current->toPlainText(), std::string(c.lang) == "de" ? "deutscher Text" : "english text");
		current->setPlainText("  new  ");
		w.storeInputs();
		EXPECT_EQ(w.m_material.m_identification.m_comments.string(c.lang), "new");
		if (std::string(c.lang) != "en") {
			EXPECT_EQ(w.m_material.m_identification.m_comments.string("en"), "english text");
		}
	}
}

TEST(MaterialEditWidget, identificationRoundTripOfTheExampleMaterials) {
	QTemporaryDir dir;
	const QStringList files = QDir(VALLORN_SOURCE_DIR "/data/examples/materials").entryList({ "*.m6" });
	ASSERT_FALSE(files.isEmpty());
	for (const QString & f : files) {
		SCOPED_TRACE(f.toStdString());
		MM::Material original;
		original.read(KOR::Path((VALLORN_SOURCE_DIR "/data/examples/materials/" + f).toStdString()));
		VlrMaterialEditWidget w;
		w.setMaterial(original);
		w.storeInputs();
		const QString out = dir.filePath(f);
		writeMaterialFileSafely(w.m_material, out);
		MM::Material back;
		back.read(KOR::Path(out.toStdString()));
		std::ostringstream a, b;
		MM::Material o = original;
		// an empty date becomes the day of writing (the writer's own format); the other dates stay empty
		if (o.m_identification.m_date.empty()) {
			EXPECT_FALSE(back.m_identification.m_date.empty());
			o.m_identification.m_date = back.m_identification.m_date;
		}
		// comments: the same texts per language (an edited text may be encoded in another form)
		for (const char * lang : { "en", "de", "it" })
			EXPECT_EQ(o.m_identification.m_comments.string(lang), back.m_identification.m_comments.string(lang)) << lang;
		back.m_identification.m_comments = o.m_identification.m_comments;
		o.m_identification.write(a, 0, false);
		back.m_identification.write(b, 0, false);
		EXPECT_EQ(a.str(), b.str());
		for (int i = 0; i < MM::Material::NUM_MP_STORAGE; ++i)
			EXPECT_EQ(original.m_paraStorage[i].m_name.empty() ? "" : original.m_paraStorage[i].toString(),
					  original.m_paraStorage[i].m_name.empty() ? "" : back.m_paraStorage[i].toString()) << i;
	}
}

// --- the dialog ---

class MaterialEditDialogTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		ASSERT_TRUE(m_dir.isValid());
		QDir(m_dir.path()).mkpath("DB_materials");
		QDir(m_dir.path()).mkpath("DB_materials2");
		QDir(m_dir.path()).mkpath("user");
		m_settings->m_directories[VlrSettings::DT_MaterialDB] = m_dir.filePath("DB_materials");
		m_settings->m_directories[VlrSettings::DT_UserMaterialDB] = m_dir.filePath("user");
	}
	/*! A copy of the clay brick in a sub-directory of the scratch directory. */
	QString copyOfClayBrick(const QString & sub) {
		const QString target = m_dir.filePath(sub + "/ClayBrick_101.m6");
		QFile::remove(target);
		EXPECT_TRUE(QFile::copy(CLAY_BRICK, target));
		QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
		return target;
	}
	MM::Material read(const QString & path) {
		MM::Material m;
		m.read(KOR::Path(path.toStdString()));
		return m;
	}
	/*! Runs the dialog on the file; act runs once the dialog itself is the active modal window
		(after any notice box that opening the file shows).
	*/
	bool run(VlrMaterialEditDialog & dlg, const QString & path, const std::function<void()> & act) {
		return runWhenModal<bool>(&dlg, [&]() { return dlg.setMaterial(path, read(path)); }, act);
	}
	QPushButton * button(VlrMaterialEditDialog & dlg, QDialogButtonBox::StandardButton b) {
		return dlg.buttonBox()->button(b);
	}

	QTemporaryDir m_dir;
};

TEST_F(MaterialEditDialogTest, opensWithinTheScreenWithItsButtons) {
	const QString path = copyOfClayBrick("DB_materials2");
	VlrMaterialEditDialog dlg;
	dlg.setLanguage("en");
	bool fits = false;
	QRect buttons;
	run(dlg, path, [&]() {
		fits = VlrScreenFit::fitsScreen(&dlg);
		buttons = QRect(dlg.buttonBox()->mapTo(&dlg, QPoint(0, 0)), dlg.buttonBox()->size());
		VallornGuiTest::screenshot(&dlg, "material-edit-dialog");
		QTest::mouseClick(button(dlg, QDialogButtonBox::Cancel), Qt::LeftButton);
	});
	EXPECT_TRUE(fits) << "available " << VlrScreenFit::availableGeometry(&dlg).height() << ", frame " << dlg.frameGeometry().height();
	EXPECT_TRUE(dlg.rect().contains(buttons));
}

TEST_F(MaterialEditDialogTest, builtInFileIsReadOnlyWithItsNotice) {
	const QString path = copyOfClayBrick("DB_materials");
	VlrMaterialEditDialog dlg;
	dlg.setLanguage("en");
	bool applyEnabled = true, okEnabled = true, resetEnabled = false;
	QString title;
	std::vector<Box> boxes = answerBoxes([&]() {
		const bool result = run(dlg, path, [&]() {
			title = dlg.windowTitle();
			applyEnabled = button(dlg, QDialogButtonBox::Apply)->isEnabled();
			okEnabled = button(dlg, QDialogButtonBox::Ok)->isEnabled();
			resetEnabled = button(dlg, QDialogButtonBox::Reset)->isEnabled();
			QTest::mouseClick(button(dlg, QDialogButtonBox::Cancel), Qt::LeftButton);
		});
		EXPECT_FALSE(result);
	}, { QMessageBox::Ok });
	EXPECT_EQ(title, "Material editor - ClayBrick_101.m6 [read-only/built-in material]");
	EXPECT_FALSE(applyEnabled);
	EXPECT_FALSE(okEnabled);
	EXPECT_TRUE(resetEnabled);
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].title, "Read-only material");

	// a file in "DB_materials2" is not built-in
	const QString other = copyOfClayBrick("DB_materials2");
	boxes = answerBoxes([&]() {
		run(dlg, other, [&]() {
			title = dlg.windowTitle();
			okEnabled = button(dlg, QDialogButtonBox::Ok)->isEnabled();
			QTest::mouseClick(button(dlg, QDialogButtonBox::Cancel), Qt::LeftButton);
		});
	}, {});
	EXPECT_TRUE(boxes.empty());
	EXPECT_EQ(title, "Material editor - ClayBrick_101.m6 ");
	EXPECT_TRUE(okEnabled);
}

TEST_F(MaterialEditDialogTest, userDatabaseNoticeApplyThenCancelKeepsTheAppliedState) {
	const QString path = copyOfClayBrick("user");
	VlrMaterialEditDialog dlg;
	dlg.setLanguage("en");
	bool result = false;
	std::vector<Box> boxes = answerBoxes([&]() {
		result = run(dlg, path, [&]() {
			clickBox(dlg.editWidget()->findChild<QCheckBox *>("checkBoxWood"));
			QTest::mouseClick(button(dlg, QDialogButtonBox::Apply), Qt::LeftButton);
			// a later change that is not applied
			clickBox(dlg.editWidget()->findChild<QCheckBox *>("checkBoxFoil"));
			dlg.editWidget()->storeInputs();
			QTest::mouseClick(button(dlg, QDialogButtonBox::Cancel), Qt::LeftButton);
		});
	}, { QMessageBox::Ok });
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].title, "Editing material from user-database");
	EXPECT_TRUE(result);
	EXPECT_EQ(dlg.material().m_identification.m_flags, int(MM::MaterialIdentification::WOOD));
	EXPECT_EQ(read(path).m_identification.m_flags, int(MM::MaterialIdentification::WOOD));
}

TEST_F(MaterialEditDialogTest, okWritesAndCancelWithoutApplyWritesNothing) {
	const QString path = copyOfClayBrick("DB_materials2");
	const std::string before = fileBytes(path);
	VlrMaterialEditDialog dlg;
	EXPECT_FALSE(run(dlg, path, [&]() {
		clickBox(dlg.editWidget()->findChild<QCheckBox *>("checkBoxWood"));
		QTest::mouseClick(button(dlg, QDialogButtonBox::Cancel), Qt::LeftButton);
	}));
	EXPECT_EQ(fileBytes(path), before);
	EXPECT_TRUE(run(dlg, path, [&]() {
		clickBox(dlg.editWidget()->findChild<QCheckBox *>("checkBoxWood"));
		QTest::mouseClick(button(dlg, QDialogButtonBox::Ok), Qt::LeftButton);
	}));
	EXPECT_EQ(read(path).m_identification.m_flags, int(MM::MaterialIdentification::WOOD));
}

/*! Ways to make the write of an existing material file fail. */
struct SaveFailure {
	const char *	name;
	bool			readOnlyDirectory;	///< else a name so long that no temporary file fits beside it
};

class MaterialEditDialogSaveFailure : public MaterialEditDialogTest,
									  public ::testing::WithParamInterface<SaveFailure> {};

void PrintTo(const SaveFailure & c, std::ostream * os) { *os << c.name; }

TEST_P(MaterialEditDialogSaveFailure, keepsTheOldFileAndTheDialogOpen) {
	const SaveFailure & c = GetParam();
	if (c.readOnlyDirectory && geteuid() == 0)
		GTEST_SKIP() << "root writes into read-only directories";
	QString path = copyOfClayBrick("DB_materials2");
	if (!c.readOnlyDirectory) {
		// 250 characters fit a file name, the temporary name beside it (11 more) does not
		const QString longPath = QFileInfo(path).absolutePath() + "/" + QString(247, 'b') + ".m6";
		ASSERT_TRUE(QFile::rename(path, longPath));
		path = longPath;
	}
	const std::string before = fileBytes(path);
	const QString dir = QFileInfo(path).absolutePath();
	VlrMaterialEditDialog dlg;
	bool stillOpen = false;
	bool result = true;
	const std::vector<Box> boxes = answerBoxes([&]() {
		result = run(dlg, path, [&]() {
			clickBox(dlg.editWidget()->findChild<QCheckBox *>("checkBoxWood"));
			if (c.readOnlyDirectory)
				QFile(dir).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
			QTest::mouseClick(button(dlg, QDialogButtonBox::Ok), Qt::LeftButton);
			QApplication::processEvents();
			stillOpen = dlg.isVisible();
			QFile(dir).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
			// the edits are still there, and Apply fails the same way
			EXPECT_TRUE(dlg.editWidget()->findChild<QCheckBox *>("checkBoxWood")->isChecked());
			QTest::mouseClick(button(dlg, QDialogButtonBox::Cancel), Qt::LeftButton);
		});
	}, { QMessageBox::Ok });
	QFile(dir).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].title, "Error saving file");
	EXPECT_EQ(boxes[0].text, "Could not save material file '" + path + "'.");
	EXPECT_TRUE(stillOpen);
	EXPECT_FALSE(result) << "nothing was written";
	EXPECT_EQ(fileBytes(path), before);
	EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary left";
}

INSTANTIATE_TEST_SUITE_P(Cases, MaterialEditDialogSaveFailure, ::testing::Values(
	SaveFailure{ "readOnlyDirectory", true }, SaveFailure{ "nameTooLongForTheTemporary", false }),
	[](const ::testing::TestParamInfo<SaveFailure> & info) { return std::string(info.param.name); });

TEST_F(MaterialEditDialogTest, resetNoKeepsTheChangesResetYesRereads) {
	const QString path = copyOfClayBrick("DB_materials2");
	VlrMaterialEditDialog dlg;
	QCheckBox * wood = dlg.editWidget()->findChild<QCheckBox *>("checkBoxWood");
	bool afterNo = false, afterYes = true;
	answerBoxes([&]() {
		run(dlg, path, [&]() {
			clickBox(wood);
			QTest::mouseClick(button(dlg, QDialogButtonBox::Reset), Qt::LeftButton);
			afterNo = wood->isChecked();
			QTest::mouseClick(button(dlg, QDialogButtonBox::Reset), Qt::LeftButton);
			afterYes = wood->isChecked();
			QTest::mouseClick(button(dlg, QDialogButtonBox::Cancel), Qt::LeftButton);
		});
	}, { QMessageBox::No, QMessageBox::Yes });
	EXPECT_TRUE(afterNo);
	EXPECT_FALSE(afterYes);
}

TEST_F(MaterialEditDialogTest, reuseAfterViewMaterialIsEditableAgain) {
	VlrMaterialEditDialog dlg;
	bool okEnabled = true, flagTransparent = false;
	VallornGuiTest::handleNextDialog([&]() { dlg.viewMaterial(threeParameterMaterial()); }, [&](QDialog *) {
		okEnabled = button(dlg, QDialogButtonBox::Ok)->isEnabled();
		flagTransparent = dlg.editWidget()->findChild<QCheckBox *>("checkBoxAir")->testAttribute(Qt::WA_TransparentForMouseEvents);
	}, false);
	EXPECT_FALSE(okEnabled);
	EXPECT_TRUE(flagTransparent);

	const QString path = copyOfClayBrick("DB_materials2");
	run(dlg, path, [&]() {
		okEnabled = button(dlg, QDialogButtonBox::Ok)->isEnabled();
		flagTransparent = dlg.editWidget()->findChild<QCheckBox *>("checkBoxAir")->testAttribute(Qt::WA_TransparentForMouseEvents);
		QTest::mouseClick(button(dlg, QDialogButtonBox::Cancel), Qt::LeftButton);
	});
	EXPECT_TRUE(okEnabled);
	EXPECT_FALSE(flagTransparent);
}

TEST_F(MaterialEditDialogTest, screenshotsOfTheDialogAndItsReport) {
	const QString path = copyOfClayBrick("DB_materials2");
	VlrMaterialEditDialog dlg;
	dlg.setLanguage("en");
	dlg.resize(1100, 760);
	run(dlg, path, [&]() {
		VallornGuiTest::screenshot(&dlg, "VlrMaterialEditDialog_ClayBrick");
		// every function page with its chart, in a window as large as the user's screen allows
		VlrScreenFit::resizeWithinScreen(&dlg, QSize(1200, 980));
		EXPECT_TRUE(VlrScreenFit::fitsScreen(&dlg)) << dlg.frameGeometry().width() << "x" << dlg.frameGeometry().height();
		QTabWidget * tabs = dlg.editWidget()->findChild<QTabWidget *>("tabWidget");
		for (const char * page : { "tabExtendedIdentification", "tabMoistureStorage", "tabLiquidTransport", "tabVaporTransport", "tabThermalTransport",
								   "tabKirchhoffPotential", "tabIce" }) {
			tabs->setCurrentWidget(tabs->findChild<QWidget *>(page));
			QApplication::processEvents();
			// the value fields above the tables show their captions whole and six digits
			for (QLabel * l : tabs->currentWidget()->findChildren<QLabel *>(QRegularExpression("^labelValue")))
				if (l->isVisible()) {
					EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << page << " " << l->text().toStdString();
				}
			for (QLineEdit * e : tabs->currentWidget()->findChildren<QLineEdit *>(QRegularExpression("^lineEditValue")))
				if (e->isVisible()) {
					EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance("0.000123456")) << page;
				}
			VallornGuiTest::screenshot(&dlg, QString("VlrMaterialEditDialog_ClayBrick_") + page);
		}
		VallornGuiTest::handleNextDialog([&]() {
			QTest::mouseClick(dlg.editWidget()->findChild<QPushButton *>("pushButtonCheck"), Qt::LeftButton);
		}, [](QDialog * report) { VallornGuiTest::screenshot(report, "VlrMaterialEditDialog_CheckReport"); }, true);
		QTest::mouseClick(button(dlg, QDialogButtonBox::Cancel), Qt::LeftButton);
	});
	SUCCEED();
}

TEST(MaterialEditCheckMessage, captionAndButtons) {
	VlrMaterialEditCheckMessage m(nullptr);
	EXPECT_EQ(m.windowTitle(), "Material check");
	EXPECT_EQ(m.m_labelCaption->text(), "Material check");
	EXPECT_TRUE(m.m_labelCaption->font().bold());
	EXPECT_EQ(m.size(), QSize(400, 300));
}

} // namespace
