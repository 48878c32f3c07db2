/*	A form holding every input widget, one entry typed valid and one invalid: the invalid
	field is drawn with the error background, the valid one is not, and no label text is
	cut off. With VALLORN_SCREENSHOT_DIR set (scripts/gui-screenshots.sh) the form is saved
	as wendle_input_form.png.
*/
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <KOR_Unit.h>

#include <Wendle_AspectRatioBitmapLabel.h>
#include <Wendle_BrowseFilenameWidget.h>
#include <Wendle_ColorButton.h>
#include <Wendle_ComboBoxCountries.h>
#include <Wendle_ComboBoxFontSize.h>
#include <Wendle_FileTreeSelector.h>
#include <Wendle_LanguageStringEditWidget1.h>
#include <Wendle_ParameterEdit.h>
#include <Wendle_RichTextEditWidget.h>
#include <Wendle_StackedWidgetResizable.h>
#include <Wendle_Style.h>
#include <Wendle_ValidatingLineEdit.h>
#include <Wendle_ValidatingLineEditUnit.h>
#include <Wendle_ValueInputComboBox.h>

#include <VallornGuiTestSupport.h>

namespace {

/*! The form and the two fields the test types into. */
struct InputForm {
	// Each widget is a child of form, directly or through a row or layout, and goes with it. The
	// locals therefore need no delete, and only the two fields the test types into are kept as
	// pointers.
	explicit InputForm(const QString & fileRoot) {
		form.setWindowTitle(QStringLiteral("Wendle input widgets"));
		QFormLayout * lay = new QFormLayout(&form);

		thickness = new Wendle::ValidatingLineEdit(&form);
		// The test's 0.25 lies inside these limits, so changing them can turn the valid entry into
		// an invalid one.
		thickness->setup(0.001, 2, QStringLiteral("Layer thickness in m, 0.001 to 2."));
		lay->addRow(QStringLiteral("Layer thickness [m]"), thickness);

		porosity = new Wendle::ValidatingLineEdit(&form);
		// 0 itself is refused while 1 is still allowed; the test's 1.7 fails on the upper limit.
		// The test compares the tool tip with this text word for word, so both must change
		// together.
		porosity->setup(0, 1, QStringLiteral("Porosity in m3/m3, 0 to 1, 0 excluded."), false, true);
		lay->addRow(QStringLiteral("Open porosity [m3/m3]"), porosity);

		Wendle::ValidatingLineEditUnit * width = new Wendle::ValidatingLineEditUnit(&form);
		width->setup(KOR::Unit("m"), 0, 10, QStringLiteral("Width, 0 m to 10 m."));
		// The value comes with its own unit and the displayed unit is switched afterwards, so this
		// row covers a unit change on a filled field: 0.365 m is 365 mm.
		width->setValue(0.365, KOR::Unit("m"));
		width->changeUnit(KOR::Unit("mm"));
		lay->addRow(QStringLiteral("Wall width"), width);

		// A form row takes one field widget, so edit and unit box share a container. Without
		// margins it lines up with the other rows, and the stretch of 1 gives spare width to the
		// edit.
		QWidget * lengthRow = new QWidget(&form);
		QHBoxLayout * lengthLay = new QHBoxLayout(lengthRow);
		lengthLay->setContentsMargins(0, 0, 0, 0);
		Wendle::ParameterEdit * length = new Wendle::ParameterEdit(lengthRow);
		QComboBox * lengthUnit = new QComboBox(lengthRow);
		length->setup(lengthUnit, KOR::Unit("cm"), 0, 500, QStringLiteral("Length, 0 to 500 cm."));
		length->setValue(24);
		lengthLay->addWidget(length, 1);
		lengthLay->addWidget(lengthUnit);
		lay->addRow(QStringLiteral("Brick length"), lengthRow);

		Wendle::ValueInputComboBox * albedo = new Wendle::ValueInputComboBox(&form);
		albedo->addItem(QStringLiteral("Green field (0.26)"), 0.26);
		albedo->addItem(QStringLiteral("Fresh snow (0.85)"), 0.85);
		albedo->setup(0, 1, QStringLiteral("Albedo, 0 to 1."));
		albedo->setCurrentIndex(0);
		lay->addRow(QStringLiteral("Ground albedo [-]"), albedo);

		Wendle::BrowseFilenameWidget * file = new Wendle::BrowseFilenameWidget(&form);
		file->setup(QStringLiteral("/home/user/Vallorn/DB_materials/Brick_101.m6"), true, true,
					QStringLiteral("Material files (*.m6)"), true);
		lay->addRow(QStringLiteral("Material file"), file);

		Wendle::ColorButton * colour = new Wendle::ColorButton(&form);
		colour->setColor(QColor(180, 60, 40));
		lay->addRow(QStringLiteral("Display colour"), colour);

		Wendle::ComboBoxFontSize * fontSize = new Wendle::ComboBoxFontSize(&form);
		fontSize->setFontSize(11);
		lay->addRow(QStringLiteral("Font size [pt]"), fontSize);

		Wendle::LanguageStringEditWidget1 * name = new Wendle::LanguageStringEditWidget1(&form);
		name->initLanguages("en", "de", true);
		name->setString(KOR::MultiLanguageString("en:Solid brick|de:Vollziegel"));
		lay->addRow(QStringLiteral("Material name"), name);

		Wendle::ComboBoxCountries * country = new Wendle::ComboBoxCountries(&form);
		country->setCountry(QStringLiteral("DE"));
		lay->addRow(QStringLiteral("Country"), country);

		Wendle::AspectRatioBitmapLabel * picture = new Wendle::AspectRatioBitmapLabel(&form);
		// A new pixmap has undefined contents; the fill below covers all of it. The gradient runs
		// over the full 240 pixels, with its middle colour at x = 120.
		QPixmap pm(240, 80);
		QPainter p(&pm);
		QLinearGradient g(0, 0, 240, 0);
		g.setColorAt(0, Wendle::ColorHeat);
		g.setColorAt(0.5, Wendle::ColorVapor);
		g.setColorAt(1, Wendle::ColorWater);
		p.fillRect(pm.rect(), g);
		// The painter has to release the pixmap before it is handed to the label.
		p.end();
		picture->setMinimumHeight(60);
		picture->setPixmap(pm);
		lay->addRow(QStringLiteral("Picture"), picture);

		Wendle::StackedWidgetResizable * pages = new Wendle::StackedWidgetResizable(&form);
		pages->addWidget(new QLabel(QStringLiteral("First page of a resizable stack")));
		// Not the current page, hence hidden: the check for cut-off labels skips it.
		pages->addWidget(new QLabel(QStringLiteral("Second page")));
		pages->setCurrentIndex(0);
		lay->addRow(QStringLiteral("Stacked pages"), pages);

		Wendle::FileTreeSelector * tree = new Wendle::FileTreeSelector(&form);
		tree->setRootPath(fileRoot, true);
		// Neither this file nor its folder exists below the root the test lays out.
		tree->addFileToAdd(QStringLiteral("Mortar_204.m6"), QStringList({ QStringLiteral("mortars") }));
		tree->setMinimumHeight(120);
		lay->addRow(QStringLiteral("Files"), tree);

		Wendle::RichTextEditWidget * text = new Wendle::RichTextEditWidget(&form);
		text->setHtmlText(QStringLiteral("<p>Solid brick, <b>fired clay</b>, made-up values.</p>"));
		lay->addRow(QStringLiteral("Description"), text);

		// Comes last because the height hint depends on all rows added above.
		form.resize(560, form.sizeHint().height());
	}

	QWidget						form;
	Wendle::ValidatingLineEdit *	thickness = nullptr;
	Wendle::ValidatingLineEdit *	porosity = nullptr;
};

/*! Types a text into a field and presses return. */
void typeInto(QLineEdit * edit, const QString & text) {
	// Selecting everything makes the typed keys replace earlier text instead of adding to it.
	edit->setFocus();
	edit->selectAll();
	QTest::keyClicks(edit, text);
	QTest::keyClick(edit, Qt::Key_Return);
}

/*! The colour in the middle of a child widget's left part in an image of the form. */
QColor fieldColour(const QImage & image, const QWidget * form, const QWidget * field) {
	// With the half width added below, the sample lies at three quarters of the width: in a field
	// 400 wide and 24 high, at (300, 12). mapTo needs form to be an ancestor of field.
	const QPoint p = field->mapTo(form, QPoint(field->width()/4, field->height()/2));
	// Widget positions are logical, image positions are pixels: at a ratio of 2, x = 300 becomes
	// 600.
	const qreal dpr = image.devicePixelRatio();
	// the text starts at the left: sample right of it, in the empty part
	return image.pixelColor(QPoint(static_cast<int>((p.x() + field->width()/2)*dpr), static_cast<int>(p.y()*dpr)));
}

TEST(InputForm, EveryWidgetOneValidOneInvalidEntry) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	for (const char * f : { "bricks/Brick_101.m6", "bricks/Clinker_102.m6", "insulation/MineralWool_301.m6" }) {
		// The files go into a subfolder so that the picture written to dir later stays outside the
		// tree shown.
		const QString path = dir.filePath(QStringLiteral("db/") + QString::fromLatin1(f));
		QDir().mkpath(QFileInfo(path).absolutePath());
		QFile file(path);
		ASSERT_TRUE(file.open(QIODevice::WriteOnly));
	}
	// Built after the files exist, and declared after dir so that the form is destroyed before the
	// folder is removed.
	InputForm f(dir.filePath(QStringLiteral("db")));
	f.form.show();
	// Without a shown window the labels would count as invisible and the loop at the end would
	// check nothing.
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.form));

	typeInto(f.thickness, QStringLiteral("0.25"));
	typeInto(f.porosity, QStringLiteral("1.7"));
	EXPECT_TRUE(f.thickness->isValid());
	EXPECT_FALSE(f.porosity->isValid());
	EXPECT_EQ(f.porosity->toolTip(), QStringLiteral("Porosity in m3/m3, 0 to 1, 0 excluded."));
	f.thickness->setFocus(); // the cursor away from the invalid field, as after a click elsewhere

	const QString png = dir.filePath(QStringLiteral("form.png"));
	ASSERT_TRUE(VallornGuiTest::renderToPng(&f.form, png));
	QImage image(png);
	ASSERT_FALSE(image.isNull());
	// An exact comparison works because PNG stores colours without loss.
	EXPECT_EQ(fieldColour(image, &f.form, f.porosity), QColor(Wendle::Style::ErrorEditFieldBackground));
	// Guards against the error background being drawn on every field.
	EXPECT_NE(fieldColour(image, &f.form, f.thickness), QColor(Wendle::Style::ErrorEditFieldBackground));

	// no label of the form is cut off
	for (const QLabel * label : f.form.findChildren<QLabel *>()) {
		// A label showing only a pixmap has no text to measure.
		if (!label->isVisible() || label->text().isEmpty())
			continue;
		// The text is measured as one line, so a label that wraps would fail here even if fully
		// readable.
		EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->text().toStdString();
	}
	VallornGuiTest::screenshot(&f.form, QStringLiteral("wendle_input_form"));
}

} // namespace
