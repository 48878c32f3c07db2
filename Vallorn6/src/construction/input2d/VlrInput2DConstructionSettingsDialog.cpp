/*
 * Edits four lengths, each in a validating line edit that the constructor places into a container
 * widget of the form. The values are not copied anywhere: the getters read the edits directly, so
 * a caller takes them after the dialog was accepted. accept() is the gate that keeps the dialog
 * open while a field is invalid.
 */
#include "VlrInput2DConstructionSettingsDialog.h"
#include "ui_VlrInput2DConstructionSettingsDialog.h"

#include <QMessageBox>
#include <QVBoxLayout>

#include <Wendle_ValidatingLineEdit.h>

namespace {

Wendle::ValidatingLineEdit * addEdit(QWidget * container, double minimum, const QString & message, double value) {
	QVBoxLayout * lay = new QVBoxLayout(container);
	lay->setContentsMargins(0, 0, 0, 0);
	Wendle::ValidatingLineEdit * edit = new Wendle::ValidatingLineEdit(container);
	edit->setup(minimum, 1000000, message, true, true);
	edit->setMinimumWidth(180);
	edit->setValue(value);
	lay->addWidget(edit);
	return edit;
}

} // namespace


VlrInput2DConstructionSettingsDialog::VlrInput2DConstructionSettingsDialog(double width, double height,
		double snapDistance, double autoGridMergeTolerance, QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::VlrInput2DConstructionSettingsDialog)
{
	m_ui->setupUi(this);
	// Width and height start at 0.1, while snap distance and tolerance may be 0. The messages in
	// accept() repeat these limits as text and must be changed along with them.
	m_width = addEdit(m_ui->widgetWidthEdit, 0.1, tr("Must be > 0."), width);
	m_height = addEdit(m_ui->widgetHeightEdit, 0.1, tr("Must be > 0."), height);
	m_snap = addEdit(m_ui->widgetSnapEdit, 0, tr("Must be >= 0."), snapDistance);
	m_tolerance = addEdit(m_ui->widgetAutoGridMergeToleranceEdit, 0, tr("Must be >= 0."), autoGridMergeTolerance);
	connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &VlrInput2DConstructionSettingsDialog::accept);
	connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &VlrInput2DConstructionSettingsDialog::reject);
}


VlrInput2DConstructionSettingsDialog::~VlrInput2DConstructionSettingsDialog() {
	delete m_ui;
}


// Hides the non-virtual QWidget::width(): called on this class it gives the drawing area width in
// m, called through a QWidget pointer the widget's width in pixels. The same holds for height().
double VlrInput2DConstructionSettingsDialog::width() const {
	return m_width->value();
}


double VlrInput2DConstructionSettingsDialog::height() const {
	return m_height->value();
}


double VlrInput2DConstructionSettingsDialog::snapDistance() const {
	return m_snap->value();
}


double VlrInput2DConstructionSettingsDialog::autoGridMergeTolerance() const {
	return m_tolerance->value();
}


bool VlrInput2DConstructionSettingsDialog::inputsValid() const {
	return m_width->isValid() && m_height->isValid() && m_snap->isValid() && m_tolerance->isValid();
}


void VlrInput2DConstructionSettingsDialog::accept() {
	// The array order decides which field is reported. With both height and snap distance invalid,
	// only the height is named and focused; the snap distance follows at the next attempt.
	const std::pair<Wendle::ValidatingLineEdit *, QLabel *> fields[] = {
		{m_width, m_ui->labelWidth}, {m_height, m_ui->labelHeight}, {m_snap, m_ui->labelSnap},
		{m_tolerance, m_ui->labelAutoGridMergeTolerance}};
	for (const auto & f : fields) {
		Wendle::ValidatingLineEdit * edit = f.first;
		if (edit->isValid())
			continue;
		const QString text = edit == m_width || edit == m_height ? tr("%1 must be a number from 0.1 to 1000000 m.")
																 : tr("%1 must be a number from 0 to 1000000 m.");
		QMessageBox::critical(this, tr("Invalid input"), text.arg(f.second->text()));
		edit->setFocus();
		edit->selectAll();
		return;
	}
	QDialog::accept();
}
