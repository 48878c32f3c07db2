/*	The view options of the 3D preview. */
#include "VlrPreview3DOptionsDialog.h"
#include "ui_VlrPreview3DOptionsDialog.h"

#include <QColorDialog>

// Lets the user edit the wheel zoom factor, the fade flag and two colours, and holds the values
// until the caller reads them back. The factor and the flag live only in their widgets, the
// colours only in members, so a colour must be changed through its setter, which also repaints the
// button faces. The constructor calls setupUi first because painting the faces needs the buttons
// to exist.
VlrPreview3DOptionsDialog::VlrPreview3DOptionsDialog(QWidget * parent) :
	QDialog(parent), m_ui(new Ui::VlrPreview3DOptionsDialog)
{
	m_ui->setupUi(this);
	updateColorButtons();
}


VlrPreview3DOptionsDialog::~VlrPreview3DOptionsDialog() {
	delete m_ui;
}


double VlrPreview3DOptionsDialog::wheelZoomFactor() const { return m_ui->doubleSpinBoxWheelZoomFactor->value(); }
void VlrPreview3DOptionsDialog::setWheelZoomFactor(double f) { m_ui->doubleSpinBoxWheelZoomFactor->setValue(f); }
bool VlrPreview3DOptionsDialog::autoFadeMaterials() const { return m_ui->checkBoxAutoFadeMaterials->isChecked(); }
void VlrPreview3DOptionsDialog::setAutoFadeMaterials(bool on) { m_ui->checkBoxAutoFadeMaterials->setChecked(on); }

void VlrPreview3DOptionsDialog::setBackgroundColor(const QColor & c) {
	m_backgroundColor = c;
	updateColorButtons();
}


void VlrPreview3DOptionsDialog::setGridColor(const QColor & c) {
	m_gridColor = c;
	updateColorButtons();
}


namespace {

/*! The button face in the colour, its text black or white, whichever reads on it. */
QString colorButtonStyle(const QColor & c) {
	// The default background (26, 38, 77) has a grey value of 39 and gets white text; the default
	// grid colour (128, 128, 179) has 135 and gets black.
	const bool dark = qGray(c.rgb()) < 128;
	return QString("background-color: %1; color: %2;").arg(c.name(), dark ? "#ffffff" : "#000000");
}

} // namespace


void VlrPreview3DOptionsDialog::updateColorButtons() {
	m_ui->pushButtonBackgroundColor->setStyleSheet(colorButtonStyle(m_backgroundColor));
	m_ui->pushButtonGridColor->setStyleSheet(colorButtonStyle(m_gridColor));
}


void VlrPreview3DOptionsDialog::on_pushButtonBackgroundColor_clicked() {
	const QColor c = QColorDialog::getColor(m_backgroundColor, this, tr("Select background color"));
	// A cancelled colour dialog returns an invalid colour, so the old one stays.
	if (c.isValid())
		setBackgroundColor(c);
}


void VlrPreview3DOptionsDialog::on_pushButtonGridColor_clicked() {
	const QColor c = QColorDialog::getColor(m_gridColor, this, tr("Select grid color"));
	if (c.isValid())
		setGridColor(c);
}
