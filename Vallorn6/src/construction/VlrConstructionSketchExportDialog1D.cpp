/*
 * Shows a layered construction as a sketch and exports it to a file or the clipboard. exec()
 * gathers the layers through VlrReportProjectHelper, colours them by material, labels the two ends
 * and hands the setup to the view. Both export buttons lead to exportSketch(), which reads that
 * setup back from the view and lets VlrSketchExport draw it, so exec() has to fill the view before
 * an export. The slots accept the dialog only after a successful export, so the user can correct
 * the input and try again.
 */
#include "VlrConstructionSketchExportDialog1D.h"
#include "ui_VlrConstructionSketchExportDialog1D.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>

#include <VALLORN_Project.h>
#include <Wendle_ConstructionView.h>

#include "VlrProjectHandler.h"
#include "VlrReportProjectHelper.h"
#include "VlrSettings.h"

VlrConstructionSketchExportDialog1D::VlrConstructionSketchExportDialog1D(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::VlrConstructionSketchExportDialog1D)
{
	m_ui->setupUi(this);
	m_ui->radioButtonPNG->setChecked(true);
	m_ui->graphicsViewConstruction->setMinimumSize(400, 200);
	// The picture is square, so the proposed pixel size is the shorter side of the view. It
	// follows a resize and then replaces a typed number too.
	connect(m_ui->graphicsViewConstruction, &Wendle::ConstructionView::resized, this, [this]() {
		const QSize s = m_ui->graphicsViewConstruction->size();
		m_ui->lineEditResolution->setText(QString::number(std::min(s.width(), s.height())));
	});
}


VlrConstructionSketchExportDialog1D::~VlrConstructionSketchExportDialog1D() {
	delete m_ui;
}


int VlrConstructionSketchExportDialog1D::exec() {
	const VALLORN::Project & p = VlrProjectHandler::instance().project();
	VlrReportProjectHelper helper;
	helper.setProject(&p);
	if (helper.m_layers.empty()) {
		QMessageBox::information(parentWidget() ? parentWidget() : this, tr("Export construction sketch"),
								 tr("The construction has no layers of a one-dimensional construction to draw."));
		return QDialog::Rejected;
	}
	Wendle::ConstructionViewSetup1D setup;
	const std::vector<VALLORN::MaterialReference> & refs = p.materials.m_materialReferences;
	for (const VlrReportLayer & l : helper.m_layers) {
		Wendle::ConstructionLayer layer;
		layer.m_width = l.thickness;
		layer.m_name = QString::fromUtf8(l.name.c_str());
		// White and index 0 hold for a layer whose name matches no material reference; otherwise
		// the first reference of that name supplies both.
		layer.m_color = Qt::white;
		layer.m_materialIndex = 0;
		for (std::size_t i = 0; i < refs.size(); ++i)
			if (refs[i].m_name == l.name) {
				layer.m_materialIndex = static_cast<int>(i);
				layer.m_color = QColor(refs[i].m_color.m_red, refs[i].m_color.m_green, refs[i].m_color.m_blue);
				break;
			}
		setup.m_layers.append(layer);
	}
	// The default labels come from the direction; words from the interfaces replace them below. In
	// a construction along x with an outdoor interface on the left and an indoor one on the right,
	// the labels become outside and inside.
	const bool inX = helper.m_projectType == VlrReportProjectHelper::PT_1DX;
	QString first = inX ? tr("left") : tr("bottom");
	QString last = inX ? tr("right") : tr("top");
	for (const VALLORN::Interface & iface : p.conditions.interfaces) {
		QString word;
		switch (iface.m_type) {
			case VALLORN::Interface::IT_EngineeringIndoor: word = tr("inside"); break;
			case VALLORN::Interface::IT_EngineeringOutdoor: word = tr("outside"); break;
			case VALLORN::Interface::IT_Detailed:
				// without a kind of the other side the side word stays
				if (iface.m_otherSideType == VALLORN::Interface::OS_SideIndoor)
					word = tr("inside");
				else if (iface.m_otherSideType == VALLORN::Interface::OS_SideOutdoor)
					word = tr("outside");
				else if (iface.m_otherSideType != VALLORN::Interface::NUM_OS)
					word = tr("detailed");
				break;
			case VALLORN::Interface::IT_External: word = tr("external"); break;
			default: break;
		}
		// No word means the interface tells nothing about its side, so the label from the
		// direction stays.
		if (word.isEmpty())
			continue;
		if (iface.m_name == helper.m_leftInterface)
			first = word;
		else if (iface.m_name == helper.m_rightInterface)
			last = word;
	}
	setup.m_leftLabel = first;
	setup.m_rightLabel = last;
	setup.m_options = Wendle::ConstructionViewSetup1D::ShowLayerNames | Wendle::ConstructionViewSetup1D::ShowDimensions;
	m_ui->graphicsViewConstruction->setData(setup);
	const QSize s = m_ui->graphicsViewConstruction->size();
	// The lower limit of 1 keeps the proposal acceptable to exportSketch(), which refuses 0.
	m_ui->lineEditResolution->setText(QString::number(std::max(1, std::min(s.width(), s.height()))));
	return QDialog::exec();
}


VlrSketchExport::Format VlrConstructionSketchExportDialog1D::format() const {
	if (m_ui->radioButtonEMF->isChecked())
		return VlrSketchExport::F_EMF;
	if (m_ui->radioButtonPDF->isChecked())
		return VlrSketchExport::F_PDF;
	if (m_ui->radioButtonSVG->isChecked())
		return VlrSketchExport::F_SVG;
	return VlrSketchExport::F_PNG;
}


bool VlrConstructionSketchExportDialog1D::exportSketch(const QString & baseName) {
	bool ok = false;
	// toUInt() also fails for empty text, letters and negative numbers, so one test covers them
	// all.
	const unsigned int d = m_ui->lineEditResolution->text().trimmed().toUInt(&ok);
	if (!ok || d == 0) {
		QMessageBox::critical(this, tr("Invalid input"), tr("Dimension must be a valid pixel size > 0."));
		return false;
	}
	QString fileName;
	// The question about overwriting is asked here because only now the final name is known.
	// Choosing plan.png while SVG is set writes plan with the SVG extension, a file the file
	// dialog did not ask about.
	if (!baseName.isEmpty()) {
		fileName = baseName + VlrSketchExport::extension(format());
		if (QFileInfo::exists(fileName) &&
			QMessageBox::question(this, tr("Confirm overwrite"),
								  tr("The file '%1' exists already. Overwrite?").arg(QFileInfo(fileName).fileName()),
								  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
			return false;
	}
	const Wendle::ConstructionViewSetup1D setup = m_ui->graphicsViewConstruction->data();
	// a square picture, drawn as the view draws it
	auto paint = [&setup](QPainter * p, const QRectF & target) { Wendle::paintConstruction(p, target, setup); };
	const QString title = QFileInfo(VlrProjectHandler::instance().projectFile()).fileName();
	QString error;
	if (!VlrSketchExport::write(format(), fileName, QSizeF(1, 1), d, title, paint, error)) {
		QMessageBox::critical(this, tr("Export error"), error);
		return false;
	}
	return true;
}


void VlrConstructionSketchExportDialog1D::on_pushButtonCopyToClipboard_clicked() {
	// The radio button slot already disables this button for PDF; the test also covers a choice
	// made by code, as setChecked() emits no clicked().
	if (m_ui->radioButtonPDF->isChecked()) {
		QMessageBox::critical(this, tr("Export error"), tr("Cannot copy PDF to clipboard."));
		return;
	}
	if (exportSketch(QString()))
		accept();
}


void VlrConstructionSketchExportDialog1D::on_pushButtonWriteToFile_clicked() {
	QFileDialog::Options options = QFileDialog::DontConfirmOverwrite;
	// Should reading the settings throw, the option is left out and the export goes on.
	try {
		if (VlrSettings::instance().m_dontUseNativeDialogs)
			options |= QFileDialog::DontUseNativeDialog;
	}
	catch (...) {
	}
	const QString dir = QFileInfo(VlrProjectHandler::instance().projectFile()).absolutePath();
	const QString name = QFileDialog::getSaveFileName(this, tr("Select output file"), dir,
													  tr("Images (*.pdf *.svg *.emf *.png);;All files (*.*)"), nullptr,
													  options);
	if (name.isEmpty())
		return;
	// The chosen extension is cut off because the radio button, not the typed name, decides the
	// format.
	if (exportSketch(VlrSketchExport::withoutExtension(name)))
		accept();
}


// setupUi() connects this slot by its name, as it does with the other on_ slots; renaming the slot
// or the button breaks the connection without a compile error.
void VlrConstructionSketchExportDialog1D::on_radioButtonPDF_clicked() {
	m_ui->pushButtonCopyToClipboard->setEnabled(false);
}


void VlrConstructionSketchExportDialog1D::on_radioButtonSVG_clicked() {
	m_ui->pushButtonCopyToClipboard->setEnabled(false);
}


void VlrConstructionSketchExportDialog1D::on_radioButtonEMF_clicked() {
	m_ui->pushButtonCopyToClipboard->setEnabled(true);
}


void VlrConstructionSketchExportDialog1D::on_radioButtonPNG_clicked() {
	m_ui->pushButtonCopyToClipboard->setEnabled(true);
}
