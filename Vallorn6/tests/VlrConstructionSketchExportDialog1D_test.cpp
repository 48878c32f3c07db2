/*	The one-dimensional sketch export on the 1D example: side labels by interface kind, layers
	with their material colours, the PNG written at the typed width, refused dimensions, failed
	writes that keep the dialog open, and a 2D project that has no layers to draw.
*/
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <VALLORN_Project.h>
#include <Wendle_ConstructionView.h>

#include <VallornGuiTestSupport.h>

#include "VlrConstructionSketchExportDialog1D.h"
#include "VlrMainWindow.h"
#include "VlrProjectTestSupport.h"

using namespace VlrProjectTest;

namespace {

// Each test gets a fresh dialog on the project of the base fixture. run() executes it modally and
// lets the test act from inside its event loop; the other helpers look up child widgets in m_dlg,
// so they need it alive.
class SketchExport1DTest : public UndoFixture {
protected:
	void SetUp() override {
		UndoFixture::SetUp();
		m_dlg.reset(new VlrConstructionSketchExportDialog1D);
	}
	void TearDown() override {
		// The dialog goes before the base tear-down, mirroring SetUp(), so it does not outlive
		// what the base fixture provides.
		m_dlg.reset();
		UndoFixture::TearDown();
	}
	// Returns a reference into the project, so a test can change the interface in place. An
	// unknown name throws, which fails the test at once.
	VALLORN::Interface & iface(const char * name) {
		for (VALLORN::Interface & i : project().conditions.interfaces)
			if (i.m_name == name)
				return i;
		throw std::runtime_error(name);
	}
	/*! Runs the dialog; inside calls fill with the open dialog, then closes it. */
	int run(const std::function<void()> & fill) {
		// The zero timer is queued before exec() blocks and fires once the dialog's event loop
		// runs, so fill() finds the dialog open.
		QTimer::singleShot(0, [this, fill]() {
			fill();
			// Without the reject() exec() would not return; a dialog that fill() has already
			// closed is left alone.
			if (m_dlg->isVisible())
				m_dlg->reject();
		});
		return m_dlg->exec();
	}
	Wendle::ConstructionView * view() { return m_dlg->findChild<Wendle::ConstructionView *>(); }
	QLineEdit * dimension() { return m_dlg->findChild<QLineEdit *>("lineEditResolution"); }
	void check(const char * radio) { QTest::mouseClick(m_dlg->findChild<QRadioButton *>(radio), Qt::LeftButton); }

	std::unique_ptr<VlrConstructionSketchExportDialog1D>	m_dlg;
};

struct LabelCase {
	const char *							name;
	VALLORN::Interface::type_t				type;
	VALLORN::Interface::otherSideType_t		otherSide;
	const char *							label;
};

// Found by GoogleTest through argument-dependent lookup; failures then show the case name instead
// of the struct's bytes.
void PrintTo(const LabelCase & c, std::ostream * os) {
	*os << c.name;
}

class SketchLabelTest : public SketchExport1DTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(SketchLabelTest, leftSideLabelFollowsTheInterfaceKind) {
	iface("Outside").m_type = GetParam().type;
	iface("Outside").m_otherSideType = GetParam().otherSide;
	// The inner side is fixed, so the right label has to read "inside" in each case while the left
	// one varies.
	iface("Inside").m_type = VALLORN::Interface::IT_EngineeringIndoor;
	QString left, right;
	run([&]() {
		left = view()->data().m_leftLabel;
		right = view()->data().m_rightLabel;
	});
	EXPECT_EQ(left, QString(GetParam().label));
	EXPECT_EQ(right, QString("inside"));
}

// The detailed kind needs three cases, as its label also depends on the other side: outdoor gives
// "outside", ground gives "detailed", and none keeps "left".
INSTANTIATE_TEST_SUITE_P(
	Kinds, SketchLabelTest,
	::testing::Values(
		LabelCase{"engineeringOutdoor", VALLORN::Interface::IT_EngineeringOutdoor, VALLORN::Interface::NUM_OS, "outside"},
		LabelCase{"engineeringIndoor", VALLORN::Interface::IT_EngineeringIndoor, VALLORN::Interface::NUM_OS, "inside"},
		LabelCase{"detailedOutdoor", VALLORN::Interface::IT_Detailed, VALLORN::Interface::OS_SideOutdoor, "outside"},
		LabelCase{"detailedGround", VALLORN::Interface::IT_Detailed, VALLORN::Interface::OS_SideGround, "detailed"},
		LabelCase{"detailedWithoutOtherSide", VALLORN::Interface::IT_Detailed, VALLORN::Interface::NUM_OS, "left"},
		LabelCase{"external", VALLORN::Interface::IT_External, VALLORN::Interface::NUM_OS, "external"},
		LabelCase{"groundContactKeepsSide", VALLORN::Interface::IT_GroundContact, VALLORN::Interface::NUM_OS, "left"}),
	[](const ::testing::TestParamInfo<LabelCase> & info) { return std::string(info.param.name); });

TEST_F(SketchExport1DTest, layersCarryMaterialColoursAndPngIsWrittenAtTheTypedWidth) {
	QTemporaryDir dir;
	int layers = 0;
	QColor colour;
	// The starting values are the opposite of what is expected below, so the test fails if the
	// function in run() is not executed.
	bool copyEnabledAtStart = false, copyAfterSvg = true, copyAfterEmf = false;
	bool written = false;
	run([&]() {
		layers = view()->data().m_layers.size();
		// value(0) gives an invalid colour for an empty layer list, where operator[] would go out
		// of range.
		colour = view()->data().m_layers.value(0).m_color;
		QPushButton * copy = m_dlg->findChild<QPushButton *>("pushButtonCopyToClipboard");
		copyEnabledAtStart = copy->isEnabled();
		check("radioButtonSVG");
		copyAfterSvg = copy->isEnabled();
		check("radioButtonEMF");
		copyAfterEmf = copy->isEnabled();
		check("radioButtonPNG");
		dimension()->setText("800");
		VallornGuiTest::screenshot(m_dlg.get(), "Vallorn6_SketchExportDialog1D");
		// The name already has a dot: "a.b" must become "a.b.png", not "a.png".
		written = m_dlg->exportSketch(dir.filePath("a.b"));
	});
	EXPECT_GE(layers, 1);
	EXPECT_EQ(colour, QColor(0xf0, 0xe0, 0x60));	// MineralWool's colour in the example
	EXPECT_TRUE(copyEnabledAtStart);
	EXPECT_FALSE(copyAfterSvg);
	EXPECT_TRUE(copyAfterEmf);
	ASSERT_TRUE(written);
	QImage img(dir.filePath("a.b.png"));
	EXPECT_EQ(img.width(), 800);
	EXPECT_EQ(QColor(img.pixel(8, 8)), QColor(Qt::white));	// inside the 16 px margin
}

TEST_F(SketchExport1DTest, badDimensionsAndUnwritableFilesAreToldAndNothingIsWritten) {
	QTemporaryDir dir;
	QStringList messages;
	run([&]() {
		// A fraction, a negative number, zero and an empty text: each has to give one message box,
		// filling messages 0 to 3.
		for (const char * d : {"12.5", "-5", "0", ""}) {
			dimension()->setText(d);
			messages << VallornGuiTest::answerNextMessageBox([&]() { m_dlg->exportSketch(dir.filePath("x")); },
															QMessageBox::Ok);
		}
		// The dimension is valid from here on, so message 4 must come from the path, whose
		// directory "none" was not created.
		dimension()->setText("100");
		messages << VallornGuiTest::answerNextMessageBox([&]() { m_dlg->exportSketch(dir.filePath("none/x")); },
														QMessageBox::Ok);
		// PDF is no clipboard format: the button is off, and the copy itself refuses it
		check("radioButtonPDF");
		EXPECT_FALSE(m_dlg->findChild<QPushButton *>("pushButtonCopyToClipboard")->isEnabled());
		// The slot is invoked by name because a click on a disabled button would not reach it.
		messages << VallornGuiTest::answerNextMessageBox([&]() {
			QMetaObject::invokeMethod(m_dlg.get(), "on_pushButtonCopyToClipboard_clicked");
		}, QMessageBox::Ok);
		EXPECT_TRUE(m_dlg->isVisible());
	});
	ASSERT_EQ(messages.size(), 6);
	for (int i = 0; i < 4; ++i)
		EXPECT_EQ(messages[i], QString("Dimension must be a valid pixel size > 0."));
	EXPECT_TRUE(messages[4].startsWith("Cannot write the file")) << messages[4].toStdString();
	EXPECT_EQ(messages[5], QString("Cannot copy PDF to clipboard."));
	EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(SketchExport1DTest, twoDimensionalProjectHasNoLayersAndTheDialogStaysClosed) {
	// The dialog exists since SetUp(), before this project was loaded, so the refusal has to come
	// from what exec() finds at the time of the call.
	handler().loadProject(nullptr, copyExample(m_tmp.m_path, "Section2D"), true);
	ASSERT_TRUE(handler().isValid());
	// -1 is neither Rejected (0) nor Accepted (1), so the check below proves that exec() returned.
	int result = -1;
	const QString text = VallornGuiTest::answerNextMessageBox([&]() { result = m_dlg->exec(); }, QMessageBox::Ok);
	EXPECT_EQ(text, QString("The construction has no layers of a one-dimensional construction to draw."));
	EXPECT_EQ(result, QDialog::Rejected);
}

} // namespace
