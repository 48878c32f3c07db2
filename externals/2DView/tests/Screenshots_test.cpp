/*	The windows of the sketch library on the 2D example, as a user sees them. With
	VALLORN_SCREENSHOT_DIR set (scripts/gui-screenshots.sh) they are saved as pictures:
	the sketch dialog with areas, two chains and the side panel, the style dialog, and a
	report page with the sketch item.
*/
#include <gtest/gtest.h>

#include <functional>

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>

#include <VallornGuiTestSupport.h>
#include <VALLORN_Project.h>

#include "V2D_AssignmentStyleDialog.h"
#include "V2D_GraphicsScene2D.h"
#include "V2D_GraphicsView2D.h"
#include "V2D_ItemLook.h"
#include "V2D_ReportFrameItemConstruction2DView.h"
#include "V2D_Sketch2DDialog.h"
#include "V2D_Widget2DView.h"

namespace {

V2D::ConstructionViewSetup2D exampleSetup() {
	VALLORN::Project p;
	// the chains below are cell ranges of this grid (the shipped example has a finer one)
	p.readXML(VALLORN_COARSE_SECTION, false);
	V2D::ConstructionViewSetup2D s(&p, false);	// the material ranges of the file, named by the chains
	s.setInterfaceColors({{"Outside", QColor(30, 90, 200)}, {"Inside", QColor(200, 40, 40)}});
	s.setInitialConditionColors({{"Initial temperature", QColor(255, 150, 0)}});
	s.setOutputColors({{"Surface temperature inside", QColor(0, 150, 0)},
					   {"Surface relative humidity inside", QColor(0, 120, 200)}});
	// the quantity names and unit names the main program hands over for the file's outputs
	for (const VALLORN::Assignment & a : s.assignments(VALLORN::Assignment::AT_Output)) {
		const QString name = QString::fromStdString(a.m_reference);
		const std::pair<const char *, const char *> quantity =
			name.startsWith("Heat flow") ? std::make_pair("Heat conduction flux", "W")
			: name.startsWith("Vapour flow") ? std::make_pair("Water vapour diffusion flux", "g/h")
			: name == "Moisture mass density field" ? std::make_pair("Moisture mass density", "kg/m3")
			: name == "Moisture mass total" ? std::make_pair("Moisture mass density", "kg")
			: name.contains("relative humidity", Qt::CaseInsensitive) ? std::make_pair("Relative humidity", "%")
			: std::make_pair("Temperature", "C");
		s.m_outputQuantityTexts[name] = quantity.first;
		s.m_outputUnitTexts[name] = quantity.second;
	}
	return s;
}


MeasurementChainInfo chain(int orientation, std::vector<std::array<int, 4>> ranges) {
	MeasurementChainInfo c;
	c.m_orientation = orientation;
	for (auto r : ranges) {
		MeasurementChainElementInfo e;
		e.m_xStart = r[0]; e.m_yStart = r[1]; e.m_xEnd = r[2]; e.m_yEnd = r[3];
		c.m_elements.push_back(e);
	}
	return c;
}


ConstructionViewSettings exampleSettings() {
	ConstructionViewSettings s;
	s.m_objectVisibilities = {{V2D::Visible, V2D::Visible, V2D::Visible, V2D::Hidden, V2D::Hidden, V2D::Visible}};
	s.m_gridVisible = true;
	s.m_gridColor = QColor(215, 215, 215);
	s.m_measurementChains = {
		chain(1, {{0, 0, 3, 17}, {4, 0, 13, 17}, {14, 0, 21, 5}, {22, 0, 25, 17}}),
		chain(2, {{14, 0, 21, 5}, {14, 6, 21, 17}})};
	for (const char * field : {"Temperature field", "Relative humidity field", "Moisture mass density field",
							   "Moisture mass total"}) {
		V2D::AreaStyle hidden;
		hidden.m_visible = false;
		s.m_outputStyles[field] = hidden;
	}
	V2D::AreaStyle surface;
	surface.m_color = QColor(0, 150, 0);
	surface.m_alpha = 140;
	surface.m_brush = Qt::FDiagPattern;
	s.m_outputStyles["Surface temperature inside"] = surface;
	return s;
}


TEST(Screenshots, SketchDialogOnTheExample) {
	V2D::Sketch2DDialog dlg;
	dlg.setConstructionViewSetup(exampleSetup());
	dlg.setSettings(exampleSettings());
	dlg.setSidePanelVisible(true);
	dlg.resize(1250, 720);
	dlg.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
	ASSERT_EQ(dlg.measurementChains().size(), 2u);
	int chains = 0, areas = 0;
	for (QGraphicsItem * i : dlg.viewWidget()->scene()->items()) {
		chains += i->type() == V2D::CHAIN_ITEM_TYPE;
		areas += i->type() == V2D::AREA_ITEM_TYPE && i->isVisible();
	}
	EXPECT_EQ(chains, 2);
	EXPECT_GE(areas, 1);
	// select a material, as a user would before making a chain
	QPoint p = dlg.viewWidget()->view()->mapFromScene(QPointF(60, 300));
	QTest::mouseClick(dlg.viewWidget()->view()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
	dlg.viewWidget()->onFullScreen();
	QApplication::processEvents();
	// the user reads what is selected and what lies under the mouse by its name and position
	EXPECT_EQ(dlg.windowTitle(), QString("Construction sketch"));
	VallornGuiTest::screenshot(&dlg, "2DView_Sketch2DDialog");
}


TEST(Screenshots, StyleDialog) {
	V2D::ConstructionViewSetup2D s = exampleSetup();
	V2D::AssignmentStyleDialog dlg;
	QStringList outputs;
	for (const VALLORN::Assignment & a : s.assignments(VALLORN::Assignment::AT_Output))
		outputs << QString::fromStdString(a.m_reference);
	outputs.sort();
	dlg.setOutputStyles(outputs, s.m_outputQuantityTexts, s.m_outputUnitTexts, s.m_outputColors,
						exampleSettings().m_outputStyles);
	dlg.setSourceStyles({}, {}, {});
	dlg.setInitialStyles({"Initial temperature", "Initial relative humidity"}, s.m_initialConditionColors, {});
	dlg.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
	dlg.tree(0)->topLevelItem(1)->setSelected(true);
	dlg.tree(0)->topLevelItem(3)->setSelected(true);
	EXPECT_EQ(dlg.tree(0)->topLevelItemCount(), outputs.size());

	// as the picture shows it: the project's eleven outputs by name, the four hidden by the view
	// settings (the fields and the total) in italics, the two rows chosen selected, nothing cut
	QTreeWidget * tree = dlg.tree(0);
	EXPECT_EQ(tree->headerItem()->text(0), QString("Name"));
	EXPECT_EQ(tree->headerItem()->text(1), QString("Quantity"));
	EXPECT_EQ(tree->headerItem()->text(2), QString("Unit"));
	const QStringList projectOutputs = {"Heat flow inside", "Heat flow outside", "Minimum surface temperature inside",
		"Moisture mass density field", "Moisture mass total", "Relative humidity field", "Surface relative humidity inside",
		"Surface temperature inside", "Temperature field", "Vapour flow inside", "Vapour flow outside"};
	const char * const units[] = {"W", "W", "\u00b0C", "kg/m\u00b3", "kg", "%", "%", "\u00b0C", "\u00b0C", "g/h", "g/h"};
	const QStringList hidden = {"Moisture mass density field", "Moisture mass total", "Relative humidity field", "Temperature field"};
	ASSERT_EQ(tree->topLevelItemCount(), projectOutputs.size());
	for (int i = 0; i < tree->topLevelItemCount(); ++i) {
		const QTreeWidgetItem * item = tree->topLevelItem(i);
		SCOPED_TRACE(item->text(0).toStdString());
		EXPECT_EQ(item->text(0), projectOutputs[i]);
		// the quantity by its name, the unit names of the set-up as a reader writes them
		EXPECT_EQ(item->text(1), s.m_outputQuantityTexts.at(projectOutputs[i]));
		EXPECT_EQ(item->text(2), QString::fromUtf8(units[i]));
		for (int c = 0; c < 3; ++c)
			EXPECT_GE(tree->columnWidth(c), QFontMetrics(item->font(c)).horizontalAdvance(item->text(c))) << "column " << c;
		EXPECT_EQ(item->font(0).italic(), hidden.contains(projectOutputs[i]));
		EXPECT_TRUE(tree->viewport()->rect().contains(tree->visualItemRect(item).topLeft()));
	}
	EXPECT_TRUE(tree->topLevelItem(1)->isSelected());
	EXPECT_TRUE(tree->topLevelItem(3)->isSelected());
	// the three columns side by side in view, no scrolling to read a unit
	EXPECT_LE(tree->header()->length(), tree->viewport()->width());
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(&dlg);
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
	VallornGuiTest::screenshot(&dlg, "2DView_AssignmentStyleDialog");
}


/*! Bounding box of the pixels whose colour passes. */
QRect boxOf(const QImage & img, const std::function<bool(const QColor &)> & passes) {
	QRect box;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if (passes(img.pixelColor(x, y)))
				box |= QRect(x, y, 1, 1);
	return box;
}

/*! Bounding box of the pixels of exactly the colour. */
QRect boxOf(const QImage & img, const QColor & c) {
	return boxOf(img, [&c](const QColor & p) { return p.rgb() == c.rgb(); });
}


// The page as its picture shows it: heading, sketch and caption one below the other inside the
// page's margins; the section in its true proportions (the example's layers: 20 mm plaster,
// 240 mm brick, 100 mm mineral wool over 200 mm of brick, 15 mm plaster; 1 m high); the frost
// area over the outer plaster.
TEST(Screenshots, ReportItemOnAPage) {
	// an A4 page at 96 dpi with a heading, the sketch item and a caption
	QImage page(794, 1123, QImage::Format_ARGB32);
	page.fill(Qt::white);
	V2D::ConstructionViewSetup2D s = exampleSetup();
	s.m_viewSettings = exampleSettings();
	s.m_viewSettings.m_gridVisible = false;
	s.m_viewSettings.m_reportLabelScaleFactor = 0.6;	// labels of about 15 pixels on this 96 dpi page
	s.m_reportHeight = 700;
	V2D::HighlightArea frost;
	frost.m_name = "Frost";
	frost.m_xStart = 0; frost.m_yStart = 0; frost.m_xEnd = 3; frost.m_yEnd = 17;
	frost.m_style.m_color = QColor(0, 180, 255);
	frost.m_style.m_brush = Qt::DiagCrossPattern;
	s.m_highlightAreas = {frost};
	V2D::ReportFrameItemConstruction2DView item(s, &page, 674, 0, 0, false);
	{
		QPainter p(&page);
		QFont f = p.font();
		f.setPixelSize(22);
		f.setBold(true);
		p.setFont(f);
		p.drawText(QPointF(60, 80), "Construction");
		f.setPixelSize(13);
		f.setBold(false);
		p.setFont(f);
		item.drawItem(&p, QPointF(60, 110));
		p.drawText(QPointF(60, 110 + item.currentRect().height() + 24), "Figure 1: Section of the wall with two measurement chains.");
	}
	const QRectF itemRect = item.currentRect().translated(60, 110);
	EXPECT_EQ(itemRect.width(), 674);
	EXPECT_EQ(itemRect.height(), 700);
	const int captionLine = int(itemRect.bottom()) + 24;
	EXPECT_LT(captionLine + 60, page.height());

	// the brick (ClayBrick's colour in the project) spans 340 mm of the 1 m high section, the wool
	// the inner 100 mm above the lowest 200 mm; both inside the sketch's rectangle
	const QRect brick = boxOf(page, QColor("#b04a2a"));
	const QRect wool = boxOf(page, QColor("#f0e060"));
	ASSERT_FALSE(brick.isEmpty());
	ASSERT_FALSE(wool.isEmpty());
	EXPECT_TRUE(itemRect.contains(QRectF(brick)));
	const double mm = brick.height() / 1000.0;	// pixels per millimetre
	EXPECT_NEAR(brick.width(), 340 * mm, 3);
	EXPECT_NEAR(wool.width(), 100 * mm, 3);
	EXPECT_NEAR(wool.height(), 800 * mm, 3);
	EXPECT_NEAR(wool.right(), brick.right(), 2);
	EXPECT_NEAR(wool.top(), brick.top(), 2);
	// the frost area's light blue, hatched and shining through over the outer plaster left of the
	// brick (the outside interface's darker blue is no part of it)
	const QRect frostBox = boxOf(page, [](const QColor & c) { return c.red() < 150 && c.green() > 140 && c.blue() > 170; });
	ASSERT_FALSE(frostBox.isEmpty());
	EXPECT_LE(frostBox.right(), brick.left());
	EXPECT_GE(frostBox.left(), brick.left() - 20 * mm - 2);
	// nothing drawn right of the margin or below the caption
	int stray = 0;
	for (int y = 0; y < page.height(); ++y)
		for (int x = 0; x < page.width(); ++x)
			if (page.pixelColor(x, y) != QColor(Qt::white) && (x > 60 + 674 || y > captionLine + 10 || y < 60))
				++stray;
	EXPECT_EQ(stray, 0);

	QLabel label;
	label.setPixmap(QPixmap::fromImage(page));
	label.resize(page.size());
	label.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
	VallornGuiTest::screenshot(&label, "2DView_ReportPage");
}

} // namespace
