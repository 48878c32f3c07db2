/*	The grid generation dialog on a two-layer wall: material M1 of 0.1 m beside M2 of 0.3 m in
	one row of 1 m. Minimum size 10 mm, a large maximum and the stretch factor 2 keep the
	proposals short enough to work out by hand from the splitting rules (geometric series from
	the fine side, the remainder shared by the largest steps).
*/
#include <chrono>
#include <numeric>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>
#include <VALLORN_Project.h>
#include <Wendle_ParameterEdit.h>
#include <Wendle_ValidatingLineEdit.h>

#include <VallornGuiTestSupport.h>

#include "VlrAssignmentTestSupport.h"
#include "VlrDiscDialog.h"
#include "VlrProjectTestSupport.h"

using namespace VlrProjectTest;
using VALLORN::Assignment;
using VALLORN::Range;
using VlrAssignmentTest::make;

namespace {

class DiscDialogTest : public HandlerFixture {
protected:
	void SetUp() override {
		HandlerFixture::SetUp();
		VlrProjectHandlerTestAccess::createProject(handler());
		VALLORN::Project & p = handler().project();
		p.discretization.m_xSteps.m_values = {0.1, 0.3};
		p.discretization.m_ySteps.m_values = {1.0};
		p.discretization.m_zSteps.m_values = {1.0};
		p.assignments.m_assignments = {
			make(Assignment::AT_Material, Assignment::AL_Element, "M1", Range(0, 0, 0, 0, 0, 0)),
			make(Assignment::AT_Material, Assignment::AL_Element, "M2", Range(1, 0, 0, 1, 0, 0))};
		for (const char * name : {"M1", "M2"}) {
			VALLORN::MaterialReference m;
			m.m_name = name;
			p.materials.m_materialReferences.push_back(m);
		}
		m_dlg.reset(new VlrDiscDialog);
		setEdit("lineEditMinWidth", 10, "mm");
		setEdit("lineEditMaxWidth", 1, "m");
		m_dlg->findChild<Wendle::ValidatingLineEdit *>("lineEditDetail")->setValue(2);
	}
	void TearDown() override {
		m_dlg.reset();
		HandlerFixture::TearDown();
	}
	template <typename T>
	T * child(const char * name) {
		T * w = m_dlg->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	void setEdit(const char * name, double value, const char * unit) {
		child<Wendle::ParameterEdit>(name)->setFromParameter(KOR::Parameter("p", value, unit), KOR::Unit(unit));
	}
	/*! Types into a line edit and ends the edit with Return. */
	void type(const char * name, const QString & text) {
		QLineEdit * e = child<QLineEdit>(name);
		e->setFocus();
		e->selectAll();
		QTest::keyClicks(e, text);
		QTest::keyClick(e, Qt::Key_Return);
	}
	/*! Runs edit(); while it is open, check runs; then OK (accept) or Cancel. */
	int run(bool automatic, int direction, const Range & range, const std::function<void()> & check, bool accept) {
		int result = -1;
		VallornGuiTest::handleNextDialog([&]() { result = m_dlg->edit(automatic, direction, range); },
										 [&](QDialog *) { check(); }, accept);
		return result;
	}
	static void expectSteps(const std::vector<double> & got, const std::vector<double> & expected) {
		ASSERT_EQ(got.size(), expected.size());
		double sum = 0;
		for (std::size_t i = 0; i < got.size(); ++i) {
			EXPECT_NEAR(got[i], expected[i], 1e-12) << i;
			sum += got[i];
		}
		EXPECT_NEAR(sum, std::accumulate(expected.begin(), expected.end(), 0.0), 1e-12);
	}
	QString errorText() { return child<QLabel>("labelErrorText")->text(); }
	/*! The variable grid's options as set up, no error, and OK, Cancel and Apply usable. */
	void expectOptionsAndButtons() {
		EXPECT_TRUE(child<QGroupBox>("groupBoxVariableGridOptions")->isVisible());
		EXPECT_EQ(child<QLineEdit>("lineEditMinWidth")->text(), QString("10"));
		EXPECT_EQ(child<QComboBox>("comboBoxMinWidthUnit")->currentText(), QString("mm"));
		EXPECT_EQ(child<QLineEdit>("lineEditMaxWidth")->text(), QString("1"));
		EXPECT_EQ(child<QComboBox>("comboBoxMaxWidthUnit")->currentText(), QString("m"));
		EXPECT_EQ(child<QLineEdit>("lineEditDetail")->text(), QString("2"));
		EXPECT_TRUE(errorText().isEmpty() || !child<QLabel>("labelErrorText")->isVisible()) << errorText().toStdString();
		QDialogButtonBox * box = child<QDialogButtonBox>("buttonBox");
		for (QDialogButtonBox::StandardButton b : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Apply}) {
			ASSERT_NE(box->button(b), nullptr);
			EXPECT_TRUE(box->button(b)->isVisible());
			EXPECT_TRUE(box->button(b)->isEnabled());
		}
	}
	void expectNothingClipped() {
		const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(m_dlg.get());
		EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
	}

	std::unique_ptr<VlrDiscDialog> m_dlg;
};

const double T = 0.23 / 3;	// the three largest steps of the 0.3 m layer refined from one side
const double Q = 0.07 / 3;	// and of the 0.1 m layer

TEST_F(DiscDialogTest, nothingIsComputedBeforeTheFirstEdit) {
	m_dlg->discretize();
	EXPECT_TRUE(m_dlg->m_disc.m_xSteps.m_values.empty());
	EXPECT_EQ(errorText(), QString());
	EXPECT_FALSE(m_dlg->checkInput(false));	// the range is invalid: no message box either
}

TEST_F(DiscDialogTest, automaticModeRefinesBothLayersTowardsEachOther) {
	EXPECT_EQ(run(true, 1, Range(0, 0, 0, 1, 0, 0), [this]() {
		EXPECT_TRUE(child<QCheckBox>("checkBoxXDir")->isChecked());
		EXPECT_FALSE(child<QCheckBox>("checkBoxYDir")->isChecked());	// one row
		EXPECT_FALSE(child<QCheckBox>("checkBoxZDir")->isEnabled());
		EXPECT_EQ(m_dlg->directions(), 1);
	}, true), int(QDialog::Accepted));
	// M1 fine towards M2 (reversed series), M2 fine towards M1
	expectSteps(m_dlg->m_disc.m_xSteps.m_values, {Q, Q, Q, 0.02, 0.01, 0.01, 0.02, 0.04, T, T, T});
	EXPECT_EQ(m_dlg->m_range.m_left, 0u);
	EXPECT_EQ(m_dlg->m_range.m_right, 10u);
	EXPECT_EQ(child<QLineEdit>("lineEditGridCount")->text(), QString("11/11"));
	EXPECT_EQ(child<QLineEdit>("lineEditGridMinDim")->text(), QString("%L1/%L2/%L3").arg(0.01).arg(1.0).arg(1.0));
	EXPECT_EQ(child<QLineEdit>("lineEditGridMaxDim")->text(), QString("%L1/%L2/%L3").arg(T, 0, 'g').arg(1.0).arg(1.0));
	// the assignments follow the new columns
	const std::vector<Assignment> & a = m_dlg->m_assignments;
	EXPECT_EQ(a[0].m_range.m_right, 4u);
	EXPECT_EQ(a[1].m_range.m_left, 5u);
	EXPECT_EQ(a[1].m_range.m_right, 10u);
	// the project is not touched
	EXPECT_EQ(handler().project().discretization.m_xSteps.size(), 2u);
}

TEST_F(DiscDialogTest, manualVariableGridTowardsTheChosenSides) {
	run(false, 1, Range(1, 0, 0, 1, 0, 0), [this]() {
		EXPECT_EQ(child<QLineEdit>("lineEditGridDistance")->text(), QString("%L1 m").arg(0.3));
		EXPECT_EQ(child<QCheckBox>("checkBoxLeft")->text(), QString("Left"));
		// both sides: 10 20 40 from each side, the rest of 80 mm twice in the middle
		expectSteps(m_dlg->m_disc.m_xSteps.m_values, {0.1, 0.01, 0.02, 0.04, 0.08, 0.08, 0.04, 0.02, 0.01});
		EXPECT_EQ(m_dlg->m_range.m_right, 8u);
		// only the left side
		child<QCheckBox>("checkBoxRight")->click();
		expectSteps(m_dlg->m_disc.m_xSteps.m_values, {0.1, 0.01, 0.02, 0.04, T, T, T});
		// unticking the left one too ticks the right one again: only the right side
		child<QCheckBox>("checkBoxLeft")->click();
		EXPECT_TRUE(child<QCheckBox>("checkBoxRight")->isChecked());
		expectSteps(m_dlg->m_disc.m_xSteps.m_values, {0.1, T, T, T, 0.04, 0.02, 0.01});
	}, false);
	// rows: "Top" refines towards the highest row
	handler().project().discretization.m_xSteps.m_values = {1.0};
	handler().project().discretization.m_ySteps.m_values = {0.3};
	handler().project().assignments.m_assignments.resize(1);
	run(false, 2, Range(0, 0, 0, 0, 0, 0), [this]() {
		EXPECT_EQ(child<QCheckBox>("checkBoxLeft")->text(), QString("Top"));
		EXPECT_FALSE(child<QCheckBox>("checkBoxLeft")->isChecked());
		// "Bottom" alone: fine at row 0
		expectSteps(m_dlg->m_disc.m_ySteps.m_values, {0.01, 0.02, 0.04, T, T, T});
		child<QCheckBox>("checkBoxLeft")->click();
		child<QCheckBox>("checkBoxRight")->click();
		// "Top" alone: fine at the highest row
		expectSteps(m_dlg->m_disc.m_ySteps.m_values, {T, T, T, 0.04, 0.02, 0.01});
	}, false);
}

TEST_F(DiscDialogTest, equidistantCountAndSize) {
	run(false, 1, Range(1, 0, 0, 1, 0, 0), [this]() {
		child<QRadioButton>("radioButtonEquidistant")->click();
		EXPECT_FALSE(child<QWidget>("groupBoxVariableGridOptions")->isEnabled());
		// three elements at first
		EXPECT_EQ(child<QSpinBox>("spinBoxEquiElementCount")->value(), 3);
		expectSteps(m_dlg->m_disc.m_xSteps.m_values, {0.1, 0.1, 0.1, 0.1});
		// 70 mm gives 4 elements of 75 mm
		type("lineEditEquiElementSize", QString("%L1").arg(70));
		EXPECT_EQ(child<QSpinBox>("spinBoxEquiElementCount")->value(), 4);
		EXPECT_NEAR(child<Wendle::ParameterEdit>("lineEditEquiElementSize")->toParameter("s").get_value(KOR::Unit("m")),
					0.075, 1e-12);
		expectSteps(m_dlg->m_disc.m_xSteps.m_values, {0.1, 0.075, 0.075, 0.075, 0.075});
		// the whole distance or more changes nothing
		type("lineEditEquiElementSize", QString("%L1").arg(300));
		EXPECT_EQ(child<QSpinBox>("spinBoxEquiElementCount")->value(), 4);
		EXPECT_EQ(m_dlg->m_disc.m_xSteps.size(), 5u);
		child<QSpinBox>("spinBoxEquiElementCount")->setValue(6);
		expectSteps(m_dlg->m_disc.m_xSteps.m_values, {0.1, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05});
	}, false);
}

TEST_F(DiscDialogTest, sliderAndStretchFactor) {
	QSlider * slider = child<QSlider>("horizontalSliderDetail");
	slider->setValue(100);
	EXPECT_EQ(child<QLineEdit>("lineEditDetail")->text(), QString("%L1").arg(4.0, 0, 'f', 3));
	type("lineEditDetail", QString("%L1").arg(2.5));
	EXPECT_EQ(slider->value(), 50);
	type("lineEditDetail", "6");
	EXPECT_EQ(slider->value(), 100);
	EXPECT_EQ(child<Wendle::ValidatingLineEdit>("lineEditDetail")->value(), 6.0);
}

struct BadInput {
	const char *	name;
	double			minMm;
	double			maxMm;
	double			stretch;
	const char *	text;
};

void PrintTo(const BadInput & b, std::ostream * os) {
	*os << b.name;
}

class DiscDialogInputTest : public DiscDialogTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(DiscDialogInputTest, okSaysWhatIsWrongAndStaysOpen) {
	const BadInput & b = GetParam();
	run(true, 1, Range(0, 0, 0, 1, 0, 0), [&]() {
		setEdit("lineEditMinWidth", b.minMm, "mm");
		setEdit("lineEditMaxWidth", b.maxMm, "mm");
		child<Wendle::ValidatingLineEdit>("lineEditDetail")->setValue(b.stretch);
		EXPECT_FALSE(m_dlg->checkInput(true));
		EXPECT_EQ(errorText(), QString(b.text));
		const QString text = VallornGuiTest::answerNextMessageBox([this]() {
			child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click();
		}, QMessageBox::Ok);
		EXPECT_EQ(text, QString(b.text));
		EXPECT_TRUE(m_dlg->isVisible());
	}, false);
}

INSTANTIATE_TEST_SUITE_P(
	Inputs, DiscDialogInputTest,
	::testing::Values(
		BadInput{"minimumNotBelowMaximum", 50, 50, 1.3, "Maximum grid dimension must be larger than minimum grid dimension."},
		BadInput{"stretchBelowOne", 1, 50, 0.5, "Invalid input for stretch factor."}),
	[](const ::testing::TestParamInfo<BadInput> & info) { return std::string(info.param.name); });


TEST_F(DiscDialogTest, tinySizesAreRefusedAtOnceAndOkRefusesTheFailedProposal) {
	run(true, 1, Range(0, 0, 0, 1, 0, 0), [this]() {
		const QString tooFine("The resulting grid would be too fine (memory consumption too large). "
							  "Discretization is not possible with the current settings.");
		const auto start = std::chrono::steady_clock::now();
		setEdit("lineEditMinWidth", 1e-12, "m");
		setEdit("lineEditMaxWidth", 2e-12, "m");
		m_dlg->discretize();
		EXPECT_EQ(errorText(), tooFine);
		EXPECT_FALSE(m_dlg->hasProposal());
		// the proposal is the project's grid
		EXPECT_EQ(m_dlg->m_disc.m_xSteps.m_values, std::vector<double>({0.1, 0.3}));
		EXPECT_EQ(child<QLineEdit>("lineEditGridCount")->text(), QString("2/2"));
		EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
		// OK and Apply push nothing: they say why and the dialog stays
		int applied = 0;
		QObject::connect(m_dlg.get(), &VlrDiscDialog::discretizationApplied, [&applied]() { ++applied; });
		EXPECT_EQ(VallornGuiTest::answerNextMessageBox([this]() {
			child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Apply)->click();
		}, QMessageBox::Ok), tooFine);
		EXPECT_EQ(VallornGuiTest::answerNextMessageBox([this]() { m_dlg->accept(); }, QMessageBox::Ok), tooFine);
		EXPECT_EQ(applied, 0);
		EXPECT_TRUE(m_dlg->isVisible());
	}, false);
	// equidistant: the count is checked before the steps are made
	run(false, 1, Range(1, 0, 0, 1, 0, 0), [this]() {
		child<QRadioButton>("radioButtonEquidistant")->click();
		const auto start = std::chrono::steady_clock::now();
		setEdit("lineEditEquiElementSize", 1e-12, "m");
		m_dlg->discretize();
		EXPECT_FALSE(m_dlg->hasProposal());
		EXPECT_EQ(m_dlg->m_disc.m_xSteps.size(), 2u);
		EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
	}, false);
}

TEST_F(DiscDialogTest, assignmentsBeyondTheGridFailTheComputationWithoutEscaping) {
	// an assignment past the last column: the index grid cannot be built
	handler().project().assignments.m_assignments.push_back(
		make(Assignment::AT_Material, Assignment::AL_Element, "M1", Range(7, 0, 0, 7, 0, 0)));
	run(true, 1, Range(0, 0, 0, 1, 0, 0), [this]() {
		EXPECT_TRUE(errorText().startsWith("The discretization algorithms failed"));
		EXPECT_FALSE(m_dlg->hasProposal());
		EXPECT_EQ(m_dlg->m_disc.m_xSteps.m_values, std::vector<double>({0.1, 0.3}));
		EXPECT_EQ(child<QLineEdit>("lineEditGridCount")->text(), QString("2/0"));
	}, false);
}


TEST_F(DiscDialogTest, nothingToRefineIsToldAndNotOffered) {
	handler().project().assignments.m_assignments.resize(1);	// M1 alone, no interfaces
	handler().project().discretization.m_xSteps.m_values = {0.1};
	run(true, 1, Range(0, 0, 0, 0, 0, 0), [this]() {
		EXPECT_TRUE(errorText().startsWith("Either material assignments are missing"));
		EXPECT_FALSE(m_dlg->hasProposal());
	}, false);
}

TEST_F(DiscDialogTest, applyThenChangeStartsFromTheAppliedGrid) {
	// the caller takes the proposal over into the project, as the editor's undo command does
	QObject::connect(m_dlg.get(), &VlrDiscDialog::discretizationApplied, [this]() {
		handler().project().discretization = m_dlg->m_disc;
		handler().project().assignments.m_assignments = m_dlg->m_assignments;
	});
	run(false, 1, Range(1, 0, 0, 1, 0, 0), [this]() {
		child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Apply)->click();
		EXPECT_EQ(handler().project().discretization.m_xSteps.size(), 9u);
		EXPECT_EQ(m_dlg->m_selectedRange.m_left, 1u);
		EXPECT_EQ(m_dlg->m_selectedRange.m_right, 8u);
		// a change merges the applied subdivision and generates it anew: only the left side
		child<QCheckBox>("checkBoxRight")->click();
		expectSteps(m_dlg->m_disc.m_xSteps.m_values, {0.1, 0.01, 0.02, 0.04, T, T, T});
	}, false);
}

/*! The x pixel columns where the preview shows a grid line, on its middle row (adjacent
	columns count as one line, at the first of them).
*/
QList<int> previewLines(QWidget * preview) {
	const QImage image = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
	const int row = image.height() / 2;
	QList<int> lines;
	bool inLine = false;
	for (int x = 0; x < image.width(); ++x) {
		const bool dark = qGray(image.pixel(x, row)) < 240;
		if (dark && !inLine)
			lines << x;
		inLine = dark;
	}
	return lines;
}

/*! Each line is where the cumulative steps put it across width pixels (one pixel of rounding),
	the last one at the right edge.
*/
void expectLinesAt(const QList<int> & lines, const std::vector<double> & steps, int width) {
	ASSERT_EQ(lines.size(), static_cast<int>(steps.size()) + 1);
	const double total = std::accumulate(steps.begin(), steps.end(), 0.0);
	double a = 0;
	for (std::size_t i = 0; i < steps.size(); ++i) {
		EXPECT_NEAR(lines[static_cast<int>(i)], width * a / total, 1.0) << i;
		a += steps[i];
	}
	EXPECT_EQ(lines.back(), width - 1);
}

TEST_F(DiscDialogTest, screenshot) {
	m_dlg->resize(866, 579);
	run(false, 1, Range(1, 0, 0, 1, 0, 0), [this]() {
		m_dlg->resize(866, 579);
		VallornGuiTest::screenshot(m_dlg.get(), "VlrDiscDialog_manual");
		EXPECT_EQ(m_dlg->windowTitle(), QString("Automatic grid generation"));
		EXPECT_EQ(child<QStackedWidget>("stackedWidget")->currentWidget(), child<QWidget>("pageDisc"));
		EXPECT_TRUE(child<QGroupBox>("groupBoxManualDisc")->isVisible());
		EXPECT_EQ(child<QLineEdit>("lineEditGridDistance")->text(), QString("%L1 m").arg(0.3));
		// a variable grid refined towards both sides; the equidistant inputs off
		EXPECT_TRUE(child<QRadioButton>("radioButtonVariable")->isChecked());
		EXPECT_FALSE(child<QRadioButton>("radioButtonEquidistant")->isChecked());
		EXPECT_TRUE(child<QCheckBox>("checkBoxLeft")->isChecked());
		EXPECT_TRUE(child<QCheckBox>("checkBoxRight")->isChecked());
		EXPECT_EQ(child<QCheckBox>("checkBoxLeft")->text(), QString("Left"));
		EXPECT_EQ(child<QCheckBox>("checkBoxRight")->text(), QString("Right"));
		EXPECT_FALSE(child<QSpinBox>("spinBoxEquiElementCount")->isEnabled());
		EXPECT_FALSE(child<QLineEdit>("lineEditEquiElementSize")->isEnabled());
		expectOptionsAndButtons();
		// 10 20 40 80 mm from either side of the 0.3 m layer: 8 elements, 9 with the 0.1 m one
		EXPECT_EQ(child<QLineEdit>("lineEditGridCount")->text(), QString("9/9"));
		EXPECT_EQ(child<QLineEdit>("lineEditGridMinDim")->text(), QString("%L1/%L2/%L3").arg(0.01).arg(1.0).arg(1.0));
		EXPECT_EQ(child<QLineEdit>("lineEditGridMaxDim")->text(), QString("%L1/%L2/%L3").arg(0.08).arg(1.0).arg(1.0));
		QWidget * preview = child<QWidget>("widgetDiscPreview");
		EXPECT_TRUE(preview->isVisible());
		expectLinesAt(previewLines(preview), {0.01, 0.02, 0.04, 0.08, 0.08, 0.04, 0.02, 0.01}, preview->width());
		expectNothingClipped();
	}, false);
	run(true, 1, Range(0, 0, 0, 1, 0, 0), [this]() {
		m_dlg->resize(866, 579);
		VallornGuiTest::screenshot(m_dlg.get(), "VlrDiscDialog_automatic");
		EXPECT_EQ(child<QStackedWidget>("stackedWidget")->currentWidget(), child<QWidget>("pageAutoDisc"));
		EXPECT_TRUE(child<QGroupBox>("groupBoxAutoDisc")->isVisible());
		// one row in a 2D grid: across only
		EXPECT_TRUE(child<QCheckBox>("checkBoxXDir")->isChecked());
		EXPECT_TRUE(child<QCheckBox>("checkBoxXDir")->isEnabled());
		EXPECT_FALSE(child<QCheckBox>("checkBoxYDir")->isChecked());
		EXPECT_FALSE(child<QCheckBox>("checkBoxZDir")->isEnabled());
		expectOptionsAndButtons();
		// both layers refined towards their common border
		EXPECT_EQ(child<QLineEdit>("lineEditGridCount")->text(), QString("11/11"));
		EXPECT_EQ(child<QLineEdit>("lineEditGridMinDim")->text(), QString("%L1/%L2/%L3").arg(0.01).arg(1.0).arg(1.0));
		EXPECT_EQ(child<QLineEdit>("lineEditGridMaxDim")->text(), QString("%L1/%L2/%L3").arg(T, 0, 'g').arg(1.0).arg(1.0));
		QWidget * preview = child<QWidget>("widgetDiscPreview");
		EXPECT_TRUE(preview->isVisible());
		expectLinesAt(previewLines(preview), {Q, Q, Q, 0.02, 0.01, 0.01, 0.02, 0.04, T, T, T}, preview->width());
		expectNothingClipped();
	}, false);
}

} // namespace
