/*
 * Turns the layers and interfaces of the open project into the setup of a one-dimensional
 * construction view, shows it in the dialog and exports the same setup. exec() rebuilds the setup
 * on each run, and painter() takes it back from the view, so preview and exported picture share
 * their data. The slots keep the copy button in step with the chosen format.
 */
#include "VlrConstructionSketchExportDialog1D.h"
#include "ui_VlrConstructionSketchExportDialog1D.h"

#include <QMessageBox>
#include <QPainter>

#include <VALLORN_Project.h>
#include <Wendle_ConstructionView.h>

#include "VlrProjectHandler.h"
#include "VlrReportProjectHelper.h"
#include "VlrSettings.h"

VlrConstructionSketchExportDialog1D::VlrConstructionSketchExportDialog1D(QWidget * parent) :
	VlrSketchExportDialogBase(parent),
	m_ui(new Ui::VlrConstructionSketchExportDialog1D)
{
	m_ui->setupUi(this);
	m_ui->radioButtonPNG->setChecked(true);
	m_ui->graphicsViewConstruction->setMinimumSize(400, 200);
	// Keeps the proposed dimension at the shorter side of the preview while the dialog is being
	// resized, which overwrites a typed value.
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
		// White and index 0 stand for a layer whose name matches no material reference.
		layer.m_color = Qt::white;
		layer.m_materialIndex = 0;
		// Layers are tied to materials by name; the first reference with that name gives index and
		// colour.
		for (std::size_t i = 0; i < refs.size(); ++i)
			if (refs[i].m_name == l.name) {
				layer.m_materialIndex = static_cast<int>(i);
				layer.m_color = QColor(refs[i].m_color.m_red, refs[i].m_color.m_green, refs[i].m_color.m_blue);
				break;
			}
		setup.m_layers.append(layer);
	}
	const bool inX = helper.m_projectType == VlrReportProjectHelper::PT_1DX;
	// The side words are the fallback: an interface with a recognised type replaces them further
	// down.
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
		// An unrecognised type leaves the label as it is. If several interfaces carry the name of
		// the same side, the last one in the list wins.
		if (word.isEmpty())
			continue;
		if (iface.m_name == helper.m_leftInterface)
			first = word;
		else if (iface.m_name == helper.m_rightInterface)
			last = word;
	}
	// For a construction in y, the left label holds the bottom side and the right label the top
	// side.
	setup.m_leftLabel = first;
	setup.m_rightLabel = last;
	setup.m_options = Wendle::ConstructionViewSetup1D::ShowLayerNames | Wendle::ConstructionViewSetup1D::ShowDimensions;
	m_ui->graphicsViewConstruction->setData(setup);
	const QSize s = m_ui->graphicsViewConstruction->size();
	// At least 1, since the export refuses a dimension of 0.
	m_ui->lineEditResolution->setText(QString::number(std::max(1, std::min(s.width(), s.height()))));
	return QDialog::exec();
}


VlrSketchExport::Painter VlrConstructionSketchExportDialog1D::painter() const {
	// The setup is copied into the function, so drawing does not depend on later changes to the
	// view.
	const Wendle::ConstructionViewSetup1D setup = m_ui->graphicsViewConstruction->data();
	return [setup](QPainter * p, const QRectF & target) { Wendle::paintConstruction(p, target, setup); };
}


// The on_..._clicked slots are connected by name in setupUi(), so renaming a button or a slot cuts
// the link. Setting a button checked from code does not run them.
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
