/*	The small widgets: multi-language text editor, country combo box, stacked widget that
	takes its page's size, aspect-ratio label, colour button, font sizes, file name entry,
	rich-text editor and material category names.
*/
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <Wendle_AspectRatioBitmapLabel.h>
#include <Wendle_BrowseFilenameWidget.h>
#include <Wendle_ColorButton.h>
#include <Wendle_ComboBoxCountries.h>
#include <Wendle_ComboBoxFontSize.h>
#include <Wendle_LanguageStringEditWidget1.h>
#include <Wendle_RichTextEditWidget.h>
#include <Wendle_StackedWidgetResizable.h>

#include <VallornGuiTestSupport.h>

namespace {

// Text typed for one language has to survive a switch to another. German is edited, the box then
// goes to French, and string() is read while French is still shown, so the last edit must count
// without a further switch.
TEST(LanguageStringEditWidget1, EditsOneLanguageAndKeepsAllOthers) {
	Wendle::LanguageStringEditWidget1 w;
	// Comes before setString(): "de" becomes the language shown first, and "fr" is offered
	// although the text below has no French part.
	w.initLanguages("de", "fr", true);
	w.setString(KOR::MultiLanguageString("de:Ziegel|en:Brick|it:Mattone"));
	w.show();
	QLineEdit * edit = w.findChild<QLineEdit *>();
	QComboBox * langs = w.findChild<QComboBox *>();
	ASSERT_NE(edit, nullptr);
	ASSERT_NE(langs, nullptr);
	EXPECT_EQ(w.shownLanguage(), "de");
	EXPECT_EQ(edit->text(), QStringLiteral("Ziegel"));
	// current, English, third, then the other languages of the text
	ASSERT_EQ(langs->count(), 4);
	// The language codes are in the item data, so the checks do not depend on how the box names a
	// language.
	EXPECT_EQ(langs->itemData(2).toString(), QStringLiteral("fr"));
	EXPECT_EQ(langs->itemData(3).toString(), QStringLiteral("it"));

	// With the old word selected, the first key replaces it; otherwise the new text would be added
	// to "Ziegel".
	edit->selectAll();
	QTest::keyClicks(edit, QStringLiteral("Vollziegel"));
	langs->setCurrentIndex(2);	// French, still empty
	EXPECT_TRUE(edit->text().isEmpty());
	QTest::keyClicks(edit, QStringLiteral("Brique"));
	const KOR::MultiLanguageString s = w.string();
	EXPECT_EQ(s.string("de"), "Vollziegel");
	EXPECT_EQ(s.string("en"), "Brick");
	EXPECT_EQ(s.string("fr"), "Brique");
	EXPECT_EQ(s.string("it"), "Mattone");	// never shown, still there
}

TEST(ComboBoxCountries, NamesCodesAndItsOwnEditingFinished) {
	Wendle::ComboBoxCountries box;
	// A lower bound, so that changes to the list of countries do not break the test.
	EXPECT_GT(box.count(), 150);
	EXPECT_TRUE(box.countryName().isEmpty());
	EXPECT_TRUE(box.setCountry(QStringLiteral("DE")));
	EXPECT_EQ(box.countryName(), QStringLiteral("Germany"));
	EXPECT_EQ(box.countryCode(), QStringLiteral("DE"));
	// A name is taken as well as a code, in any case of letters here: "france" is found and given
	// back in the spelling of the list.
	EXPECT_TRUE(box.setCountry(QStringLiteral("france")));
	EXPECT_EQ(box.countryName(), QStringLiteral("France"));
	// A failed search must also drop the earlier choice, or France would still be reported for a
	// country that was not found.
	EXPECT_FALSE(box.setCountry(QStringLiteral("Atlantis")));
	EXPECT_TRUE(box.countryName().isEmpty());
	// regions are no countries
	EXPECT_EQ(box.findText(QStringLiteral("World")), -1);
	EXPECT_EQ(box.findText(QStringLiteral("Europe")), -1);

	box.show();
	QSignalSpy finished(&box, &Wendle::ComboBoxCountries::editingFinished);
	box.setFocus();
	box.lineEdit()->selectAll();
	QTest::keyClicks(box.lineEdit(), QStringLiteral("Austria"));
	QTest::keyClick(box.lineEdit(), Qt::Key_Return);
	// Only a lower bound is asked for; more than one signal for the one Return would pass too.
	EXPECT_GE(finished.count(), 1);
	EXPECT_EQ(box.countryName(), QStringLiteral("Austria"));
	// setText() changes the text without choosing an item, so the country must follow the text and
	// not the item chosen last.
	box.lineEdit()->setText(QStringLiteral("Austr"));	// a part names no country
	EXPECT_TRUE(box.countryName().isEmpty());
}

TEST(StackedWidgetResizable, TakesTheSizeOfTheCurrentPage) {
	Wendle::StackedWidgetResizable stack;
	QLabel * small = new QLabel(QStringLiteral("small"));
	// The fixed sizes lie far apart, so the height limits of 100 and 300 below tell clearly which
	// page the hint came from.
	small->setFixedSize(50, 20);
	QLabel * large = new QLabel(QStringLiteral("large"));
	large->setFixedSize(400, 300);
	stack.addWidget(small);
	stack.addWidget(large);
	stack.setCurrentIndex(0);
	EXPECT_EQ(stack.sizeHint(), small->sizeHint());
	EXPECT_LT(stack.sizeHint().height(), 100);	// a QStackedWidget would be as large as the large page
	// Switches by widget where the first switch went by index, so both ways must update the size
	// hint.
	stack.setCurrentWidget(large);
	EXPECT_EQ(stack.currentIndex(), 1);
	EXPECT_EQ(stack.sizeHint(), large->sizeHint());
	EXPECT_GE(stack.sizeHint().height(), 300);
}

TEST(AspectRatioBitmapLabel, ScalesWithoutDistortionAndClears) {
	Wendle::AspectRatioBitmapLabel label;
	// The picture is 2:1. In the 100 x 100 label the width is the limit, which gives 100 x 50; a
	// width of 300 asks for a height of 300 * 100 / 200 = 150.
	QPixmap pm(200, 100);
	pm.fill(Qt::red);
	label.resize(100, 100);
	label.setPixmap(pm);
	label.show();
	QApplication::processEvents();
	EXPECT_EQ(label.pixmap(Qt::ReturnByValue).size(), QSize(100, 50));
	EXPECT_EQ(label.heightForWidth(300), 150);
	// Now the width allows a scale of 40 / 200 = 0.2, so the height becomes 20 although the label
	// has 100.
	label.resize(40, 100);
	QApplication::processEvents();
	EXPECT_EQ(label.pixmap(Qt::ReturnByValue).size(), QSize(40, 20));
	// A null pixmap has no ratio to scale by; the label must end up empty and not keep the last
	// scaled picture.
	label.setPixmap(QPixmap());
	EXPECT_TRUE(label.pixmap(Qt::ReturnByValue).isNull());
}

TEST(ColorButton, PicksAColourInTheDialog) {
	Wendle::ColorButton button;
	button.setColor(Qt::red);
	EXPECT_EQ(button.color(), QColor(Qt::red));
	button.show();
	// Set up after setColor(), so the count covers only changes made through the dialog.
	QSignalSpy changed(&button, &Wendle::ColorButton::colorChanged);
	// The helper gets the click as a callback, together with what to do in the dialog it opens.
	// The last argument closes the dialog by accepting (true) or rejecting it (false).
	VallornGuiTest::handleNextDialog([&]() { button.click(); },
		[](QDialog * dlg) { qobject_cast<QColorDialog *>(dlg)->setCurrentColor(QColor(0, 128, 0)); }, true);
	EXPECT_EQ(button.color(), QColor(0, 128, 0));
	EXPECT_EQ(changed.count(), 1);
	// a rejected dialog changes nothing
	VallornGuiTest::handleNextDialog([&]() { button.click(); },
		[](QDialog * dlg) { qobject_cast<QColorDialog *>(dlg)->setCurrentColor(Qt::blue); }, false);
	// Blue was already the current colour of the dialog, so this would catch a button that takes
	// over colours before the dialog is accepted.
	EXPECT_EQ(button.color(), QColor(0, 128, 0));
	EXPECT_EQ(changed.count(), 1);
}

TEST(ComboBoxFontSize, ListedAndTypedSizes) {
	Wendle::ComboBoxFontSize box;
	box.setFontSize(12);
	EXPECT_DOUBLE_EQ(box.currentFontSize(), 12);
	// A fraction must come back unrounded.
	box.setFontSize(13.5);
	EXPECT_DOUBLE_EQ(box.currentFontSize(), 13.5);
	// Text that is no number gives 0, so callers have to check for 0 before they use the result as
	// a font size.
	box.setEditText(QStringLiteral("x"));
	EXPECT_DOUBLE_EQ(box.currentFontSize(), 0);
}

TEST(BrowseFilenameWidget, TypedAndBrowsedNames) {
	Wendle::BrowseFilenameWidget w;
	w.setup(QStringLiteral("/p/a.v6p"), true, true, QStringLiteral("Projects (*.v6p)"), true);
	EXPECT_EQ(w.filename(), QStringLiteral("/p/a.v6p"));
	w.show();
	// Both spies start after setup(), so the name set there is not counted. One Return must then
	// give exactly one signal of each kind.
	QSignalSpy finished(&w, &Wendle::BrowseFilenameWidget::editingFinished);
	QSignalSpy ret(&w, &Wendle::BrowseFilenameWidget::returnPressed);
	w.lineEdit()->setFocus();
	w.lineEdit()->selectAll();
	QTest::keyClicks(w.lineEdit(), QStringLiteral("/p/b.v6p"));
	QTest::keyClick(w.lineEdit(), Qt::Key_Return);
	EXPECT_EQ(w.filename(), QStringLiteral("/p/b.v6p"));
	EXPECT_EQ(finished.count(), 1);
	EXPECT_EQ(ret.count(), 1);
	// a cancelled dialog keeps the name and sends nothing
	VallornGuiTest::handleNextDialog([&]() { w.browseButton()->click(); }, nullptr, false);
	EXPECT_EQ(w.filename(), QStringLiteral("/p/b.v6p"));
	EXPECT_EQ(finished.count(), 1);
	// Read-only has to close both ways of changing the name, the button and the typing.
	w.setReadOnly(true);
	EXPECT_FALSE(w.browseButton()->isEnabled());
	EXPECT_TRUE(w.lineEdit()->isReadOnly());
}

// A QLineEdit reports the end of editing when it loses the focus, and deleting it can take the
// focus away. Passing that on would send editingFinished from a widget that is already being
// destroyed.
TEST(BrowseFilenameWidget, DestroyedWhileTypingInItSendsNothing) {
	QWidget window;
	QVBoxLayout * layout = new QVBoxLayout(&window);
	Wendle::BrowseFilenameWidget * w = new Wendle::BrowseFilenameWidget(&window);
	layout->addWidget(w);
	layout->addWidget(new QLineEdit(&window));
	// Focus needs an active window. Without these two assertions the test could pass without ever
	// having had the focus in the field.
	ASSERT_TRUE(VallornGuiTest::activate(&window));
	w->lineEdit()->setFocus();
	ASSERT_TRUE(w->lineEdit()->hasFocus());
	QTest::keyClicks(w->lineEdit(), QStringLiteral("/p/c.v6p"));
	int sent = 0;
	// The window is the context object and outlives the widget, so the counter stays connected
	// during the whole delete.
	QObject::connect(w, &Wendle::BrowseFilenameWidget::editingFinished, &window, [&sent]() { ++sent; });
	// as a dialog does when it closes: its children go while one of them has the focus
	delete w;
	EXPECT_EQ(sent, 0);
}

TEST(RichTextEditWidget, HtmlRoundTripAndReadOnly) {
	Wendle::RichTextEditWidget w;
	w.setHtmlText(QStringLiteral("<p>Brick <b>wall</b></p>"));
	EXPECT_EQ(w.textEdit()->toPlainText(), QStringLiteral("Brick wall"));
	// QTextEdit writes its own HTML, with bold as a font-weight style, so the test looks for that
	// and not for the tag that went in.
	EXPECT_TRUE(w.htmlText().contains(QStringLiteral("font-weight")));
	w.setReadOnly(true);
	EXPECT_TRUE(w.textEdit()->isReadOnly());
}

} // namespace
