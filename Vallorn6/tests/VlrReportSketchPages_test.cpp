/*	The sketch option pages of the 2D reports: the buttons of the sketches of the chosen
	frames, the dialog set-up with the other references in grey, what an accepted sketch
	dialog stores, and the frost sketch that never shows outputs.
*/
#include <tuple>

#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <V2D_Sketch2DDialog.h>
#include <VALLORN_Project.h>
#include <Wendle_ReportFrame.h>
#include <Wendle_ReportPreview.h>

#include <VallornGuiTestSupport.h>

#include "VlrProjectTestSupport.h"
#include "VlrReportInput2DSketchPageWidget.h"
#include "VlrReportKinds.h"
#include "VlrReportOutput2DSketchPageWidget.h"
#include "VlrReportPages.h"
#include "VlrReportSettings.h"
#include "VlrReportSketchDialogSetup.h"
#include "VlrReportSketchHelpers.h"

using namespace VlrProjectTest;

namespace {

/*! A frame that draws nothing. */
class EmptyFrame : public Wendle::ReportFrameBase {
public:
	using Wendle::ReportFrameBase::ReportFrameBase;
};

/*! The 2D input report with an interfaces frame that numbers one sketch per referenced
	interface, as the interfaces frame does.
*/
class SketchingInput2D : public VlrReportInput2D {
public:
	using VlrReportInput2D::VlrReportInput2D;
	void setFrames() override {
		VlrReportInput2D::setFrames();
		std::vector<int> numbers;
		const QStringList names = assignedReferenceNames(m_projectHelper.m_assignments, VALLORN::Assignment::AT_Interface);
		for (int i = 1; i <= names.size(); ++i)
			numbers.push_back(i);
		registerSketchFrame(new EmptyFrame(this, textDocument()), RF_Interfaces, numbers);
		registerSketchFrame(new EmptyFrame(this, textDocument()), RF_Construction, {1});
		registerSketchFrame(new EmptyFrame(this, textDocument()), RF_Outputs, {});
		++m_frameBuilds;
	}
	int m_frameBuilds = 0;
};

QPushButton * buttonWithText(QWidget * parent, const QString & text) {
	for (QPushButton * b : parent->findChildren<QPushButton *>())
		if (b->text() == text)
			return b;
	return nullptr;
}

} // namespace


class ReportSketchPagesTest : public HandlerFixture {
protected:
	void SetUp() override {
		HandlerFixture::SetUp();
		const QString file = copyExample(m_tmp.m_path, "Section2D");
		// a third interface on the top side
		replaceInFile(file, "\t\t</Interfaces>",
					  "\t\t\t<Interface name=\"Top\" type=\"Detailed\">\n"
					  "\t\t\t\t<BCReference>Inside heat conduction</BCReference>\n"
					  "\t\t\t</Interface>\n\t\t</Interfaces>");
		replaceInFile(file, "\t\t<Assignment type=\"Interface\" location=\"Left\">",
					  "\t\t<Assignment type=\"Interface\" location=\"Top\">\n"
					  "\t\t\t<Reference>Top</Reference>\n\t\t\t<Range>0 17 25 17</Range>\n\t\t</Assignment>\n"
					  "\t\t<Assignment type=\"Interface\" location=\"Left\">");
		load(file);
		m_reportSettings = m_settings->m_reportSettings;
		m_reportSettings->clearSketchSettings();
	}
	/*! The sketch settings page of the kind on the report's preview, added as the preview's
		owner adds it (the preview owns it) and showing the present settings.
	*/
	template <typename Page, typename Report>
	Page * addSketchPage(Wendle::ReportPreview & preview, Report & report) {
		Page * page = new Page(&preview, &report, &handler().project());
		preview.addPage("Sketch settings", page);
		emit page->settingsChanged();
		return page;
	}
	VlrReportSettings * m_reportSettings = nullptr;
};


/*	The sketch dialog lists the outputs with their quantity as a reader knows it and the unit
	their file writes (a heat flow over a side in W, not the flux density of the quantity).
*/
TEST_F(ReportSketchPagesTest, theDialogGetsTheOutputsByQuantityNameAndTheirOwnUnit) {
	// the quantity list as the main window loads it
	QFile quantities(":/quantities.txt");
	ASSERT_TRUE(quantities.open(QIODevice::ReadOnly | QIODevice::Text));
	m_settings->m_quantityManager.read(QString::fromUtf8(quantities.readAll()).toStdString());
	SketchingInput2D report(*m_reportSettings);
	VlrReportData data(&handler().project());
	report.setReportData(&data);
	const V2D::ConstructionViewSetup2D setup = reportSketchDialogSetup(report);
	const std::tuple<const char *, const char *, const char *> expected[] = {
		std::make_tuple("Temperature field", "Temperature", "C"),
		std::make_tuple("Relative humidity field", "Relative humidity", "%"),
		std::make_tuple("Moisture mass total", "Moisture mass density", "kg"),
		std::make_tuple("Heat flow inside", "Heat conduction flux", "W"),
		std::make_tuple("Vapour flow outside", "Water vapour diffusion flux", "g/h") };
	for (const auto & e : expected) {
		SCOPED_TRACE(std::get<0>(e));
		ASSERT_EQ(setup.m_outputQuantityTexts.count(std::get<0>(e)), 1u);
		EXPECT_EQ(setup.m_outputQuantityTexts.at(std::get<0>(e)), std::get<1>(e));
		EXPECT_EQ(setup.m_outputUnitTexts.at(std::get<0>(e)), std::get<2>(e));
	}
}


TEST_F(ReportSketchPagesTest, inputPageButtonsFollowTheChosenFrames) {
	VlrReportSettings & s = *m_reportSettings;
	s.m_frames = {2, 4, 5, 15};
	SketchingInput2D report(s);
	VlrReportData data(&handler().project());
	report.setReportData(&data);
	EXPECT_EQ(report.m_sketchNumbers.count(RF_Outputs), 0u);	// a frame without sketches has no entry
	Wendle::ReportPreview preview(&report, &data);
	auto * page = addSketchPage<VlrReportInput2DSketchPageWidget>(preview, report);
	// three interfaces: three buttons under "Interfaces"; the construction frame gets none
	QGroupBox * interfaces = page->m_frameGroups.at(RF_Interfaces).first;
	EXPECT_EQ(interfaces->findChildren<QPushButton *>().size(), 3);
	for (const char * t : {"Sketch 1", "Sketch 2", "Sketch 3"})
		EXPECT_NE(buttonWithText(interfaces, t), nullptr) << t;
	EXPECT_EQ(page->m_sketchButtons.size(), 3u);
	EXPECT_TRUE(interfaces->isVisibleTo(page));
	EXPECT_TRUE(page->m_constructionGroup->isVisibleTo(page));
	EXPECT_FALSE(page->m_frameGroups.at(RF_Outputs).first->isVisibleTo(page));	// chosen but without buttons
	EXPECT_FALSE(page->m_frameGroups.at(RF_ContactConditions).first->isVisibleTo(page));

	// frame 5 not chosen: no buttons, group hidden; only outputs: the construction group hides
	s.m_frames = {15};
	emit page->settingsChanged();
	EXPECT_TRUE(page->m_sketchButtons.empty());
	EXPECT_TRUE(interfaces->findChildren<QPushButton *>().isEmpty());
	EXPECT_FALSE(interfaces->isVisibleTo(page));
	EXPECT_FALSE(page->m_constructionGroup->isVisibleTo(page));
}


TEST_F(ReportSketchPagesTest, theSecondInterfaceSketchIsEmphasisedAndStoredUnderItsKey) {
	VlrReportSettings & s = *m_reportSettings;
	s.m_frames = {4, 5};
	SketchingInput2D report(s);
	VlrReportData data(&handler().project());
	report.setReportData(&data);
	Wendle::ReportPreview preview(&report, &data);
	auto * page = addSketchPage<VlrReportInput2DSketchPageWidget>(preview, report);

	// the names sorted: Inside, Outside, Top; the second sketch keeps only "Outside" in colour
	const VlrReportProjectHelper & h = report.m_projectHelper;
	ASSERT_EQ(h.m_interfaceColors.size(), 3u);
	const V2D::ConstructionViewSetup2D setup = page->emphasisedSetup(RF_Interfaces, 2);
	for (const auto & c : setup.m_interfaceColors) {
		const QColor original = h.m_interfaceColors.at(c.first);
		if (c.first == "Outside")
			EXPECT_EQ(c.second, original);
		else {
			const int g = (11 * original.red() + 16 * original.green() + 5 * original.blue()) / 32;
			EXPECT_EQ(c.second, QColor(g, g, g)) << c.first.toStdString();
		}
	}
	for (const auto & c : setup.m_contactConditionColors)
		EXPECT_EQ(c.second.red(), c.second.green());
	// its default options show the interfaces only
	const ConstructionViewSettings defaults = page->sketchSettingFor(RF_Interfaces, 2);
	EXPECT_EQ(defaults.m_objectVisibilities[V2D::OG_Interfaces], V2D::Visible);
	EXPECT_EQ(defaults.m_objectVisibilities[V2D::OG_Outputs], V2D::Hidden);

	// the second button opens the sketch dialog; accepted, its options are stored under (5, 2)
	QSignalSpy changed(page, &Wendle::ReportPreviewPageWidget::reportSettingsChanged);
	QPushButton * second = buttonWithText(page->m_frameGroups.at(RF_Interfaces).first, "Sketch 2");
	ASSERT_NE(second, nullptr);
	const bool shown = VallornGuiTest::handleNextDialog([&]() { second->click(); }, [](QDialog * d) {
		V2D::Sketch2DDialog * sketch = qobject_cast<V2D::Sketch2DDialog *>(d);
		ASSERT_NE(sketch, nullptr);
		ConstructionViewSettings o = sketch->settings();
		o.m_labelFontSize = 17;
		sketch->setSettings(o);
	}, true);
	EXPECT_TRUE(shown);
	EXPECT_TRUE(s.hasSketchSetting(RF_Interfaces, 2));
	EXPECT_FALSE(s.hasSketchSetting(RF_Interfaces, 1));
	EXPECT_EQ(s.sketchSetting(RF_Interfaces, 2).m_labelFontSize, 17);
	EXPECT_EQ(changed.count(), 1);
	// a rejected dialog stores nothing
	const ConstructionViewSettings stored = s.sketchSetting(RF_Interfaces, 2);
	QPushButton * first = buttonWithText(page->m_frameGroups.at(RF_Interfaces).first, "Sketch 1");
	ASSERT_NE(first, nullptr);
	VallornGuiTest::handleNextDialog([&]() { first->click(); }, nullptr, false);
	EXPECT_FALSE(s.hasSketchSetting(RF_Interfaces, 1));
	EXPECT_EQ(s.sketchSetting(RF_Interfaces, 2), stored);
	EXPECT_EQ(changed.count(), 1);
}


TEST_F(ReportSketchPagesTest, aLabelScaleChangeCreatesTheConstructionEntry) {
	VlrReportSettings & s = *m_reportSettings;
	s.m_frames = {4};
	VlrReportInput2D report(s);
	VlrReportData data(&handler().project());
	report.setReportData(&data);
	Wendle::ReportPreview preview(&report, &data);
	auto * page = addSketchPage<VlrReportInput2DSketchPageWidget>(preview, report);
	EXPECT_FALSE(s.hasSketchSetting(RF_Construction, 1));
	EXPECT_DOUBLE_EQ(page->m_labelScale->value(), 4.5);
	QSignalSpy changed(page, &Wendle::ReportPreviewPageWidget::reportSettingsChanged);
	page->m_labelScale->setValue(3.2);
	ASSERT_TRUE(s.hasSketchSetting(RF_Construction, 1));
	EXPECT_DOUBLE_EQ(s.sketchSetting(RF_Construction, 1).m_reportLabelScaleFactor, 3.2);
	EXPECT_DOUBLE_EQ(s.sketchSetting(RF_Construction, 1).m_reportScaleFactor, 1.0);
	EXPECT_EQ(s.sketchSetting(RF_Construction, 1).m_objectVisibilities, V2D::defaultObjectVisibilities());
	EXPECT_EQ(changed.count(), 1);
	// settings made elsewhere reach the boxes without being written back
	ConstructionViewSettings c = s.sketchSetting(RF_Construction, 1);
	c.m_reportScaleFactor = 1.7;
	s.setSketchSetting(RF_Construction, 1, c);
	emit page->settingsChanged();
	EXPECT_DOUBLE_EQ(page->m_scale->value(), 1.7);
	EXPECT_EQ(changed.count(), 1);
}


TEST_F(ReportSketchPagesTest, theFrostSketchNeverShowsOutputs) {
	VlrReportSettings & s = *m_reportSettings;
	s.m_frames = {4, 10};
	VlrReportOutput2D report(s);
	VlrReportData data(&handler().project());
	report.setReportData(&data);
	Wendle::ReportPreview preview(&report, &data);
	auto * page = addSketchPage<VlrReportOutput2DSketchPageWidget>(preview, report);
	EXPECT_TRUE(page->m_frostGroup->isVisibleTo(page));
	EXPECT_TRUE(page->m_constructionOptions->isVisibleTo(page));
	QSignalSpy changed(page, &Wendle::ReportPreviewPageWidget::reportSettingsChanged);
	// the dialog opens with outputs hidden; whatever it returns, the stored options hide them
	ObjectVisibilities opened{};
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { page->m_frostSketchOptions->click(); }, [&](QDialog * d) {
		V2D::Sketch2DDialog * sketch = qobject_cast<V2D::Sketch2DDialog *>(d);
		ASSERT_NE(sketch, nullptr);
		ConstructionViewSettings o = sketch->settings();
		opened = o.m_objectVisibilities;
		o.m_objectVisibilities = V2D::allVisible();
		sketch->setSettings(o);
	}, true));
	EXPECT_EQ(opened[V2D::OG_Outputs], V2D::Hidden);
	ASSERT_TRUE(s.hasSketchSetting(RF_FrostRisk, 1));
	const ConstructionViewSettings frost = s.sketchSetting(RF_FrostRisk, 1);
	EXPECT_EQ(frost.m_objectVisibilities[V2D::OG_Outputs], V2D::Hidden);
	EXPECT_EQ(frost.m_objectVisibilities[V2D::OG_Interfaces], V2D::Visible);
	EXPECT_EQ(changed.count(), 1);
	EXPECT_FALSE(s.hasSketchSetting(RF_Construction, 1));	// the construction sketch is untouched
	// the construction sketch's dialog stores under (4, 1) and shows its scales
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { page->m_constructionSketchOptions->click(); }, [](QDialog * d) {
		V2D::Sketch2DDialog * sketch = qobject_cast<V2D::Sketch2DDialog *>(d);
		ConstructionViewSettings o = sketch->settings();
		o.m_reportScaleFactor = 1.5;
		sketch->setSettings(o);
	}, true));
	EXPECT_DOUBLE_EQ(s.sketchSetting(RF_Construction, 1).m_reportScaleFactor, 1.5);
	EXPECT_DOUBLE_EQ(page->m_scale->value(), 1.5);
	EXPECT_EQ(changed.count(), 2);
	// frost not chosen: its group hides
	s.m_frames = {4};
	emit page->settingsChanged();
	EXPECT_FALSE(page->m_frostGroup->isVisibleTo(page));
}


TEST_F(ReportSketchPagesTest, bothPagesShowAndStoreTheConstructionScalesAlike) {
	VlrReportSettings & s = *m_reportSettings;
	s.m_frames = {4, 10};
	VlrReportInput2D input(s);
	VlrReportOutput2D output(s);
	VlrReportData data(&handler().project());
	input.setReportData(&data);
	output.setReportData(&data);
	Wendle::ReportPreview inputPreview(&input, &data);
	Wendle::ReportPreview outputPreview(&output, &data);
	VlrReportInput2DSketchPageWidget * inputPage =
		new VlrReportInput2DSketchPageWidget(&inputPreview, &input, &handler().project());
	VlrReportOutput2DSketchPageWidget * outputPage =
		new VlrReportOutput2DSketchPageWidget(&outputPreview, &output, &handler().project());
	inputPreview.addPage("Sketch settings", inputPage);
	outputPreview.addPage("Sketch settings", outputPage);
	struct Page {
		const char *					name;
		Wendle::ReportPreviewPageWidget *	widget;
		QDoubleSpinBox *				scale;
		QDoubleSpinBox *				labelScale;
		const char *					scaleToolTip;
		const char *					labelScaleToolTip;
	};
	const Page pages[] = {
		{ "input", inputPage, inputPage->m_scale, inputPage->m_labelScale, "", "" },
		{ "output", outputPage, outputPage->m_scale, outputPage->m_labelScale,
		  "Scale factor for 2D sketch size in report output.", "Scale factor for measurement-chain labels in report output." }
	};
	for (const Page & p : pages) {
		SCOPED_TRACE(p.name);
		s.clearSketchSettings();
		emit p.widget->settingsChanged();
		// (box, maximum, shown value, tool tip)
		const std::tuple<QDoubleSpinBox *, double, double, const char *> boxes[] = {
			std::make_tuple(p.scale, 2.0, 1.0, p.scaleToolTip), std::make_tuple(p.labelScale, 6.0, 4.5, p.labelScaleToolTip) };
		for (const auto & b : boxes) {
			QDoubleSpinBox * box = std::get<0>(b);
			EXPECT_EQ(box->decimals(), 2);
			EXPECT_DOUBLE_EQ(box->minimum(), 0.5);
			EXPECT_DOUBLE_EQ(box->maximum(), std::get<1>(b));
			EXPECT_DOUBLE_EQ(box->singleStep(), 0.1);
			EXPECT_DOUBLE_EQ(box->value(), std::get<2>(b));
			EXPECT_EQ(box->toolTip(), std::get<3>(b));
		}
		// a step up, as with the arrow key, stores the construction sketch's scale and nothing else
		QSignalSpy changed(p.widget, &Wendle::ReportPreviewPageWidget::reportSettingsChanged);
		p.scale->setFocus();
		QTest::keyClick(p.scale, Qt::Key_Up);
		ASSERT_TRUE(s.hasSketchSetting(RF_Construction, 1));
		EXPECT_DOUBLE_EQ(s.sketchSetting(RF_Construction, 1).m_reportScaleFactor, 1.1);
		EXPECT_DOUBLE_EQ(s.sketchSetting(RF_Construction, 1).m_reportLabelScaleFactor, 4.5);
		p.labelScale->setValue(2.25);
		EXPECT_DOUBLE_EQ(s.sketchSetting(RF_Construction, 1).m_reportLabelScaleFactor, 2.25);
		EXPECT_DOUBLE_EQ(s.sketchSetting(RF_Construction, 1).m_reportScaleFactor, 1.1);
		EXPECT_FALSE(s.hasSketchSetting(RF_FrostRisk, 1));
		EXPECT_EQ(changed.count(), 2);
		// stored elsewhere: shown without being written back
		ConstructionViewSettings c = s.sketchSetting(RF_Construction, 1);
		c.m_reportScaleFactor = 0.8;
		c.m_reportLabelScaleFactor = 5;
		s.setSketchSetting(RF_Construction, 1, c);
		emit p.widget->settingsChanged();
		EXPECT_DOUBLE_EQ(p.scale->value(), 0.8);
		EXPECT_DOUBLE_EQ(p.labelScale->value(), 5);
		EXPECT_EQ(changed.count(), 2);
		// the page as the user sees it, to look at
		const QByteArray dir = qgetenv("VALLORN_SCREENSHOT_DIR");
		if (!dir.isEmpty()) {
			p.widget->resize(360, 420);
			p.widget->grab().save(QString::fromUtf8(dir) + "/report_sketch_page_" + p.name + ".png");
		}
	}
}
