/*	The sketch dialog: options in and out, visibility boxes, panels, OK through its buttons. */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <VallornGuiTestSupport.h>

#include "TwoDViewTestSupport.h"
#include "V2D_GraphicsScene2D.h"
#include "V2D_ItemLook.h"
#include "V2D_ItemVisibilityWidget.h"
#include "V2D_SidePanel.h"
#include "V2D_Sketch2DDialog.h"
#include "V2D_ToolBar.h"
#include "V2D_Widget2DView.h"

using namespace TwoDViewTest;

namespace {

// Background, grid colour, grid visibility and chains differ from the defaults expected in the
// test without set-up, so an option lost on the way through the dialog shows up in the comparison.
ConstructionViewSettings givenSettings() {
	ConstructionViewSettings s;
	// One entry for each object group, placed by its OG_ index.
	s.m_objectVisibilities = {{V2D::Visible, V2D::Grey, V2D::Visible, V2D::Hidden, V2D::Visible, V2D::Grey}};
	s.m_backgroundColor = QColor(240, 240, 255);
	s.m_gridColor = QColor(90, 90, 90);
	s.m_gridVisible = true;
	s.m_labelFontSize = 13;
	s.m_labelUnit = "cm";
	s.m_lineWidth = 2;
	s.m_chainSpacing = 30;
	MeasurementChainElementInfo brick;
	brick.m_xStart = 0; brick.m_yStart = 0; brick.m_xEnd = 3; brick.m_yEnd = 1;
	MeasurementChainInfo h, v;
	h.m_elements = {brick};
	v.m_orientation = 2;
	v.m_elements = {brick};
	// The same chain stands twice in the list with another between, so dropping duplicates or
	// sorting would change the settings.
	s.m_measurementChains = {h, v, h};
	V2D::AreaStyle st;
	st.m_alpha = 200;
	s.m_sourceStyles["Heating"] = st;
	s.m_outputStyles["Temperature"] = st;
	s.m_initialStyles["Start"] = st;
	s.m_reportScaleFactor = 0.8;
	s.m_reportLabelScaleFactor = 3;
	return s;
}


TEST(Sketch2DDialog, SettingsBackAsGiven) {
	V2D::Sketch2DDialog dlg;
	dlg.setConstructionViewSetup(smallSetup());
	// Connected after the set-up and before the settings, so it records just what setSettings()
	// triggers. Setting the boxes from code must stay silent; valueChanged is meant for the user's
	// clicks.
	QSignalSpy changed(dlg.visibilityWidget(), &V2D::ItemVisibilityWidget::valueChanged);
	const ConstructionViewSettings s = givenSettings();
	dlg.setSettings(s);
	EXPECT_EQ(changed.count(), 0);
	EXPECT_EQ(dlg.settings(), s);
	EXPECT_EQ(dlg.visibilityWidget()->box(V2D::OG_Interfaces)->checkState(), Qt::PartiallyChecked);
	EXPECT_EQ(dlg.visibilityWidget()->box(V2D::OG_InitialConditions)->checkState(), Qt::Unchecked);
	// a unit outside the box is applied and returned, the box keeps its entry
	ConstructionViewSettings inch = s;
	inch.m_labelUnit = "in";
	dlg.setSettings(inch);
	EXPECT_EQ(dlg.settings().m_labelUnit, "in");
	// The box still shows the entry from the first call, so the returned unit cannot be read from
	// the box.
	EXPECT_EQ(dlg.viewWidget()->unitBox()->currentText(), "cm");
}


// Visibilities, styles and report factors are kept without a set-up. Colours, grid, chain
// properties and chains come back as defaults, so a caller who needs them has to pass the set-up
// before the settings.
TEST(Sketch2DDialog, WithoutSetupDefaultsForTheSketchParts) {
	V2D::Sketch2DDialog dlg;
	const ConstructionViewSettings s = givenSettings();
	dlg.setSettings(s);
	ConstructionViewSettings back = dlg.settings();
	EXPECT_EQ(back.m_objectVisibilities, s.m_objectVisibilities);
	EXPECT_EQ(back.m_sourceStyles, s.m_sourceStyles);
	EXPECT_EQ(back.m_outputStyles, s.m_outputStyles);
	EXPECT_EQ(back.m_reportScaleFactor, 0.8);
	EXPECT_EQ(back.m_reportLabelScaleFactor, 3);
	EXPECT_EQ(back.measurementChainProperties(), V2D::MeasurementChainProperties());
	EXPECT_EQ(back.m_backgroundColor, QColor(Qt::white));
	EXPECT_EQ(back.m_gridColor, QColor(Qt::lightGray));
	EXPECT_FALSE(back.m_gridVisible);
	EXPECT_TRUE(back.m_measurementChains.empty());
}


TEST(Sketch2DDialog, AllGroupsHiddenShowNothing) {
	V2D::Sketch2DDialog dlg;
	dlg.setConstructionViewSetup(smallSetup());
	ConstructionViewSettings s;
	s.m_objectVisibilities = {{V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden}};
	dlg.setSettings(s);
	for (int g = 0; g < V2D::NUM_OG; ++g)
		EXPECT_EQ(dlg.visibilityWidget()->box(g)->checkState(), Qt::Unchecked);
	for (QGraphicsItem * i : dlg.viewWidget()->scene()->items())
		EXPECT_NE(i->type(), V2D::MATERIAL_ITEM_TYPE);
	// items() lists invisible items as well, so zero means that a hidden group has no items in the
	// scene at all, not that they are switched off.
	EXPECT_EQ(dlg.viewWidget()->scene()->items().size(), 0);
	EXPECT_EQ(dlg.settings().m_objectVisibilities, s.m_objectVisibilities);
}


TEST(Sketch2DDialog, BoxClicksChangeTheSketchAtOnce) {
	V2D::Sketch2DDialog dlg;
	dlg.setConstructionViewSetup(smallSetup());
	dlg.setSettings(ConstructionViewSettings());
	dlg.setSidePanelVisible(false);
	dlg.show();
	// isVisible() is true only once the window itself is shown, so the panel checks have to wait
	// for it.
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
	EXPECT_TRUE(dlg.viewWidget()->toolBar()->isVisible());
	EXPECT_FALSE(dlg.viewWidget()->sidePanel()->isVisible());
	QSignalSpy changed(dlg.visibilityWidget(), &V2D::ItemVisibilityWidget::valueChanged);
	QCheckBox * materials = dlg.visibilityWidget()->box(V2D::OG_Materials);
	// A click moves the box from checked to unchecked, then to partially checked and back to
	// checked, starting from the visible default.
	const int expected[] = {V2D::Hidden, V2D::Grey, V2D::Visible};
	for (int e : expected) {
		// Aims at the left end, where the indicator is; the middle of a wide box may lie beyond
		// its label and miss the clickable area.
		QTest::mouseClick(materials, Qt::LeftButton, Qt::NoModifier, QPoint(8, materials->height() / 2));
		// Stops here when no signal came, because last() on an empty list is not allowed.
		ASSERT_FALSE(changed.isEmpty());
		ObjectVisibilities v = changed.last()[0].value<ObjectVisibilities>();
		EXPECT_EQ(v[V2D::OG_Materials], e);
		EXPECT_EQ(v[V2D::OG_Interfaces], V2D::Visible);
		EXPECT_EQ(v[V2D::OG_Outputs], V2D::Hidden);
		int materialItems = 0;
		for (QGraphicsItem * i : dlg.viewWidget()->scene()->items())
			materialItems += i->type() == V2D::MATERIAL_ITEM_TYPE;
		// Grey materials stay in the scene as two items and only change their look; hiding removes
		// them.
		EXPECT_EQ(materialItems, e == V2D::Hidden ? 0 : 2);
	}
	// Exactly one signal per click, so the scene is not rebuilt several times for one change.
	EXPECT_EQ(changed.count(), 3);
}


TEST(Sketch2DDialog, RunModallyAndAccepted) {
	V2D::Sketch2DDialog dlg;
	dlg.setConstructionViewSetup(smallSetup());
	dlg.setSettings(ConstructionViewSettings());
	// Neither Accepted (1) nor Rejected (0), so a dialog that never ran cannot pass for either.
	int result = -1;
	// exec() blocks in an event loop of its own until the dialog closes, so the clicks have to
	// come from the second function, which is handed the open dialog.
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { result = dlg.exec(); }, [](QDialog * d) {
		auto * s = static_cast<V2D::Sketch2DDialog *>(d);
		QCheckBox * outputs = s->visibilityWidget()->box(V2D::OG_Outputs);
		QTest::mouseClick(outputs, Qt::LeftButton, Qt::NoModifier, QPoint(8, outputs->height() / 2));
		// Closes the dialog and lets exec() return; the dialog object lives on, so its settings
		// can still be read below.
		QTest::mouseClick(s->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
	}, true));
	EXPECT_EQ(result, QDialog::Accepted);
	EXPECT_EQ(dlg.settings().m_objectVisibilities[V2D::OG_Outputs], V2D::Grey);	// unchecked -> partially
}

} // namespace
