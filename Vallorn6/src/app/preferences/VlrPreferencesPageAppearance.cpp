/*
 * Builds the appearance page, fills it from the settings and writes it back. Colours are handled
 * in two parts, the button giving the colour and the slider its alpha, and both the preview and
 * the stored value join them in the same way. Changing a control updates labels and preview, while
 * the settings stay as they are until storeConfig() runs. Slots are connected through object
 * names, so the names given to the controls are part of how the page works.
 */
#include "VlrPreferencesPageAppearance.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <KOR_UnitList.h>

#include <Wendle_ColorButton.h>

#include "VlrColorPreviewWidget.h"
#include "VlrSettings.h"

namespace {

// The range equals that of a QColor alpha, so slider values pass to and from colours without
// conversion. The name must fit the on_..._valueChanged slot for the slider to be connected.
QSlider * alphaSlider(QWidget * parent, const char * name) {
	QSlider * s = new QSlider(Qt::Horizontal, parent);
	s->setObjectName(name);
	s->setRange(0, 255);
	return s;
}

QLabel * alphaValueLabel(QWidget * parent, const char * name) {
	QLabel * l = new QLabel("0 %", parent);
	l->setObjectName(name);
	l->setMinimumWidth(35);
	return l;
}

// The object name decides which on_..._colorChanged slot the button is connected to; renaming one
// without the other breaks the link.
Wendle::ColorButton * colorButton(QWidget * parent, const char * name) {
	Wendle::ColorButton * b = new Wendle::ColorButton(parent);
	b->setObjectName(name);
	b->setMaximumWidth(50);
	return b;
}

/*! The button's colour with the slider's alpha: the button's own alpha is never used. */
QColor withSliderAlpha(const Wendle::ColorButton * button, const QSlider * slider) {
	QColor c = button->color();
	c.setAlpha(slider->value());
	return c;
}

} // namespace


VlrPreferencesPageAppearance::VlrPreferencesPageAppearance(QWidget * parent) :
	QWidget(parent)
{
	setObjectName("VlrPreferencesPageAppearance");
	QVBoxLayout * lay = new QVBoxLayout(this);

	QGroupBox * groupBox_2 = new QGroupBox(tr("General"), this);
	groupBox_2->setObjectName("groupBox_2");
	QGridLayout * g1 = new QGridLayout(groupBox_2);
	g1->addWidget(new QLabel(tr("Global font size:"), groupBox_2), 0, 0);
	spinBoxGlobalFontSize = new QSpinBox(groupBox_2);
	spinBoxGlobalFontSize->setObjectName("spinBoxGlobalFontSize");
	spinBoxGlobalFontSize->setRange(0, 30);
	// The special text replaces the number at the minimum of the range, so 0 reads as "Automatic".
	spinBoxGlobalFontSize->setSpecialValueText(tr("Automatic"));
	g1->addWidget(spinBoxGlobalFontSize, 0, 1);
	pushButtonAutoDetectFontSize = new QPushButton(tr("Default"), groupBox_2);
	pushButtonAutoDetectFontSize->setObjectName("pushButtonAutoDetectFontSize");
	g1->addWidget(pushButtonAutoDetectFontSize, 0, 2);
	QLabel * label_2 = new QLabel(tr("Set to 0 to use desktop defaults. Style and font size changes take effect after "
									 "restart of program."), groupBox_2);
	QFont italic = label_2->font();
	italic.setItalic(true);
	label_2->setFont(italic);
	g1->addWidget(label_2, 1, 0, 1, 3);
	g1->addWidget(new QLabel(tr("Application style:"), groupBox_2), 2, 0);
	comboBoxApplicationStyle = new QComboBox(groupBox_2);
	comboBoxApplicationStyle->setObjectName("comboBoxApplicationStyle");
	g1->addWidget(comboBoxApplicationStyle, 2, 1);
	// Column 3 is empty and takes the surplus width, which keeps the controls together on the
	// left.
	g1->setColumnStretch(3, 1);
	lay->addWidget(groupBox_2);

	QGroupBox * groupBox = new QGroupBox(tr("Construction View"), this);
	groupBox->setObjectName("groupBox");
	QGridLayout * g2 = new QGridLayout(groupBox);
	pushButtonSelectionColor = colorButton(groupBox, "pushButtonSelectionColor");
	pushButtonHighlightColor = colorButton(groupBox, "pushButtonHighlightColor");
	horizontalSliderSelectedColorAlpha = alphaSlider(groupBox, "horizontalSliderSelectedColorAlpha");
	horizontalSliderHighlightColorAlpha = alphaSlider(groupBox, "horizontalSliderHighlightColorAlpha");
	labelSelectedColorAlphaValue = alphaValueLabel(groupBox, "labelSelectedColorAlphaValue");
	labelHighlightColorAlphaValue = alphaValueLabel(groupBox, "labelHighlightColorAlphaValue");
	g2->addWidget(new QLabel(tr("Color for selected elements:"), groupBox), 0, 0);
	g2->addWidget(pushButtonSelectionColor, 0, 1);
	g2->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2);
	g2->addWidget(new QLabel(tr("Transparent"), groupBox), 0, 3);
	g2->addWidget(horizontalSliderSelectedColorAlpha, 0, 4);
	g2->addWidget(labelSelectedColorAlphaValue, 0, 5);
	g2->addWidget(new QLabel(tr("Opaque"), groupBox), 0, 6);
	g2->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 7);
	g2->addWidget(new QLabel(tr("Color for highlighted elements:"), groupBox), 1, 0);
	g2->addWidget(pushButtonHighlightColor, 1, 1);
	g2->addWidget(new QLabel(tr("Transparent"), groupBox), 1, 3);
	g2->addWidget(horizontalSliderHighlightColorAlpha, 1, 4);
	g2->addWidget(labelHighlightColorAlphaValue, 1, 5);
	g2->addWidget(new QLabel(tr("Opaque"), groupBox), 1, 6);
	pushButtonResetColors = new QPushButton(tr("Restore default colors"), groupBox);
	pushButtonResetColors->setObjectName("pushButtonResetColors");
	g2->addWidget(pushButtonResetColors, 2, 0, 1, 7, Qt::AlignLeft);
	colorPreviewWidget = new VlrColorPreviewWidget(groupBox);
	colorPreviewWidget->setObjectName("colorPreviewWidget");
	g2->addWidget(colorPreviewWidget, 3, 0, 1, 7);
	lay->addWidget(groupBox);

	QGroupBox * groupBox_3 = new QGroupBox(tr("Length unit"), this);
	groupBox_3->setObjectName("groupBox_3");
	QHBoxLayout * h3 = new QHBoxLayout(groupBox_3);
	comboBoxLengthUnit = new QComboBox(groupBox_3);
	comboBoxLengthUnit->setObjectName("comboBoxLengthUnit");
	h3->addWidget(comboBoxLengthUnit);
	h3->addStretch(1);
	lay->addWidget(groupBox_3);
	lay->addStretch(1);

	// The visible text is translated but the item data stays "System", so the stored style does
	// not depend on the language. updateUi() also falls back to this entry.
	comboBoxApplicationStyle->addItem(tr("System default"), QString("System"));
	for (const QString & style : QStyleFactory::keys())
		comboBoxApplicationStyle->addItem(style, style);
	std::vector<KOR::Unit> units;
	// Each entry carries the unit's id as data; updateUi() searches by it and storeConfig() turns
	// it back into a unit.
	KOR::UnitList::convertibleUnits(units, KOR::Unit("m"), false);
	for (const KOR::Unit & u : units)
		comboBoxLengthUnit->addItem(QString::fromStdString(u.name()), u.id());
	comboBoxLengthUnit->setCurrentIndex(mmIndex());

	// Has to come after the controls are created and named, since it looks for children whose
	// names match the on_ slots.
	QMetaObject::connectSlotsByName(this);
	// The sliders still stand at their initial value and have sent no signal, so the labels are
	// set directly.
	updateAlphaLabels();
}


// Adding 127, about half of 255, rounds to the nearest percent. For 196 this gives 19727 / 255 =
// 77, where plain integer division would give 76; 0 stays 0 and 255 gives 100.
QString VlrPreferencesPageAppearance::alphaLabel(int alpha) {
	return tr("%1 %").arg((alpha * 100 + 127) / 255);
}


// Yields -1 if the list has no millimetre entry. Selecting -1 leaves the box without a current
// item, a case storeConfig() checks for.
int VlrPreferencesPageAppearance::mmIndex() const {
	return comboBoxLengthUnit->findData(KOR::Unit("mm").id());
}


// Filling the controls can trigger the slots while some of them still show old values; the two
// updates at the end bring labels and preview to the final state. They are also needed when a
// slider already has the right value, as it then sends no signal.
void VlrPreferencesPageAppearance::updateUi() {
	const VlrSettings & s = VlrSettings::instance();
	// The spin box limits the value to its range, so a stored size of 36 would be shown as 30.
	spinBoxGlobalFontSize->setValue(int(s.m_fontPointSize));
	// The match is exact and case-sensitive: a stored "fusion" does not find an entry "Fusion" and
	// ends up at "System", as does a style that is not available here.
	int styleIndex = comboBoxApplicationStyle->findData(s.m_style, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
	if (styleIndex < 0)
		styleIndex = comboBoxApplicationStyle->findData(QString("System"));
	comboBoxApplicationStyle->setCurrentIndex(styleIndex);
	pushButtonHighlightColor->setColor(s.m_colorHighlightedElements);
	pushButtonSelectionColor->setColor(s.m_colorSelectedElements);
	horizontalSliderHighlightColorAlpha->setValue(s.m_colorHighlightedElements.alpha());
	horizontalSliderSelectedColorAlpha->setValue(s.m_colorSelectedElements.alpha());
	int unitIndex = comboBoxLengthUnit->findData(s.m_basicLengthUnit.id());
	if (unitIndex < 0)
		unitIndex = mmIndex();
	// Signals are blocked so that showing the stored unit does not look like a choice made by the
	// user.
	comboBoxLengthUnit->blockSignals(true);
	comboBoxLengthUnit->setCurrentIndex(unitIndex);
	comboBoxLengthUnit->blockSignals(false);
	updateAlphaLabels();
	updateColorPreview();
}


// This page has no input to refuse and returns true in every case. It is the step that carries the
// controls' values into the settings.
bool VlrPreferencesPageAppearance::storeConfig() {
	VlrSettings & s = VlrSettings::instance();
	s.m_fontPointSize = unsigned(spinBoxGlobalFontSize->value());
	s.m_style = comboBoxApplicationStyle->currentData().toString();
	const QVariant unit = comboBoxLengthUnit->currentData();
	// Without a current item the data is invalid, and the unit in the settings is then left alone
	// instead of being replaced by id 0.
	if (unit.isValid())
		s.setBasicLengthUnit(KOR::Unit(unit.toUInt()));
	s.setColorHighlightedElements(withSliderAlpha(pushButtonHighlightColor, horizontalSliderHighlightColorAlpha));
	s.setColorSelectedElements(withSliderAlpha(pushButtonSelectionColor, horizontalSliderSelectedColorAlpha));
	return true;
}


void VlrPreferencesPageAppearance::updateAlphaLabels() {
	labelHighlightColorAlphaValue->setText(alphaLabel(horizontalSliderHighlightColorAlpha->value()));
	labelSelectedColorAlphaValue->setText(alphaLabel(horizontalSliderSelectedColorAlpha->value()));
}


// Uses the same joining of button and slider as storeConfig(), so the preview shows the colours
// that Ok would store.
void VlrPreferencesPageAppearance::updateColorPreview() {
	colorPreviewWidget->setHighlightColor(withSliderAlpha(pushButtonHighlightColor, horizontalSliderHighlightColorAlpha));
	colorPreviewWidget->setSelectionColor(withSliderAlpha(pushButtonSelectionColor, horizontalSliderSelectedColorAlpha));
}


// 0 is the minimum of the spin box and appears as "Automatic".
void VlrPreferencesPageAppearance::on_pushButtonAutoDetectFontSize_clicked() {
	spinBoxGlobalFontSize->setValue(0);
}


// Resets the controls, not the settings, so Cancel still drops the change. The alphas of 196 and
// 128 appear as 77 % and 50 %.
void VlrPreferencesPageAppearance::on_pushButtonResetColors_clicked() {
	pushButtonHighlightColor->setColor(QColor(64, 64, 64));
	pushButtonSelectionColor->setColor(QColor(0, 0, 96));
	horizontalSliderHighlightColorAlpha->setValue(196);
	horizontalSliderSelectedColorAlpha->setValue(128);
	// Called directly because a slider already at its default sends no signal, and the preview
	// must still follow the new button colours.
	updateColorPreview();
}


// The percent labels depend on the sliders alone, so a new colour needs just the preview.
void VlrPreferencesPageAppearance::on_pushButtonHighlightColor_colorChanged() {
	updateColorPreview();
}


void VlrPreferencesPageAppearance::on_pushButtonSelectionColor_colorChanged() {
	updateColorPreview();
}


// The passed value is not used: both helpers read the sliders themselves, which already hold the
// new value when this signal arrives.
void VlrPreferencesPageAppearance::on_horizontalSliderHighlightColorAlpha_valueChanged(int) {
	updateAlphaLabels();
	updateColorPreview();
}


void VlrPreferencesPageAppearance::on_horizontalSliderSelectedColorAlpha_valueChanged(int) {
	updateAlphaLabels();
	updateColorPreview();
}
