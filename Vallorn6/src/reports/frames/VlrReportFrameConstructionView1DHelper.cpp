/*
 * Prepares the sketch of a 1D construction and adds it to a frame. The setters store options,
 * marked range and marker lines in m_setup, where they stay until set again; update() then
 * rebuilds the layers and end labels from the project and creates the sketch item from that setup,
 * so the setters have to be called before it. When a layer name does not fit, numberLayers() puts
 * numbers into the layers and returns the names as a legend, which follows the sketch as a text
 * item.
 */
#include "VlrReportFrameConstructionView1DHelper.h"

#include <cassert>

#include <QFontMetricsF>

#include <VALLORN_Project.h>
#include <Wendle_ReportFrame.h>
#include <Wendle_ReportText.h>

#include "VlrReportBase.h"
#include "VlrReportSettings.h"

VlrReportFrameConstructionView1DHelper::VlrReportFrameConstructionView1DHelper(VlrReportBase * report,
																			   QTextDocument * textDocument) :
	m_report(report),
	m_document(textDocument)
{
}


// Defined here, where Wendle::TextFrame is a complete type, as deleting the one owned by m_legend
// requires.
VlrReportFrameConstructionView1DHelper::~VlrReportFrameConstructionView1DHelper() = default;


// Gives each layer its share of the drawing width and compares the name with that share less 4. A
// layer of 0.1 in a total of 0.4 gets 100 of a width of 400, so its name may be up to 96 wide. One
// name that is too long is enough for false.
bool VlrReportFrameConstructionView1DHelper::namesFit(const QVector<Wendle::ConstructionLayer> & layers,
													  QPaintDevice * paintDevice, double width)
{
	double total = 0;
	for (const Wendle::ConstructionLayer & l : layers)
		total += l.m_width;
	// Without any thickness there are no shares to compare, and the division below would be by
	// zero.
	if (total <= 0)
		return true;
	// the font the sketch is drawn in: the painter's default on the device
	const QFontMetricsF fm(QFont(), paintDevice);
	for (const Wendle::ConstructionLayer & l : layers)
		if (fm.horizontalAdvance(l.m_name) > l.m_width * width / total - 4)
			return false;
	return true;
}


// Returns an empty string and leaves the setup alone when names are switched off or all fit.
// Otherwise it overwrites the layer names in the setup with numbers from 0.
QString VlrReportFrameConstructionView1DHelper::numberLayers(Wendle::ConstructionViewSetup1D & setup,
															 QPaintDevice * paintDevice, double width, bool fromLastEnd)
{
	// names too long for their layers are not shortened: numbers in the layers, the names
	// whole in a legend
	if (!(setup.m_options & Wendle::ConstructionViewSetup1D::ShowLayerNames) || namesFit(setup.m_layers, paintDevice, width))
		return QString();
	QStringList legend;
	const int n = setup.m_layers.size();
	for (int number = 0; number < n; ++number) {
		// Numbers can run against the drawing order: with three layers and fromLastEnd set, number
		// 0 goes to m_layers[2] and number 2 to m_layers[0].
		Wendle::ConstructionLayer & layer = setup.m_layers[fromLastEnd ? n - 1 - number : number];
		if (!layer.m_name.isEmpty())
			legend << QString("%1 - %2").arg(number).arg(layer.m_name.toHtmlEscaped());
		// Comes after the legend line, which still needs the name. A layer without a name gets a
		// number too, but no legend line.
		layer.m_name = QString::number(number);
	}
	return legend.join("<br>");
}


void VlrReportFrameConstructionView1DHelper::setMarkedRange(double start, double end, const QPen & pen, const QBrush & brush) {
	m_setup.m_rangeStart = start;
	m_setup.m_rangeEnd = end;
	m_setup.m_rangePen = pen;
	m_setup.m_rangeBrush = brush;
}


void VlrReportFrameConstructionView1DHelper::setMarkerLines(const QVector<Wendle::ConstructionViewSetup1D::MarkerLine> & lines) {
	m_setup.m_markers = lines;
}


void VlrReportFrameConstructionView1DHelper::setOptions(int options) {
	m_setup.m_options = options;
}


void VlrReportFrameConstructionView1DHelper::update(Wendle::ReportFrameBase * frame, QPaintDevice * paintDevice,
													double width, bool splittable)
{
	assert(m_report != nullptr && m_report->m_project != nullptr && "prj != nullptr");
	const VlrReportSettings * derivedSettings = dynamic_cast<const VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	(void)derivedSettings;
	const VlrReportProjectHelper & helper = m_report->m_projectHelper;
	const int projectType = helper.m_projectType;
	assert((projectType == VlrReportProjectHelper::PT_1DX || projectType == VlrReportProjectHelper::PT_1DY) &&
		   "projectType == VlrReportProjectHelper::PT_1DX || projectType == VlrReportProjectHelper::PT_1DY");
	assert(helper.constructionSteps1D().size() > 0 && "steps.m_data.size() > 0");
	// without assertions a construction of another kind gets no sketch
	if ((projectType != VlrReportProjectHelper::PT_1DX && projectType != VlrReportProjectHelper::PT_1DY) ||
		helper.constructionSteps1D().size() == 0)
		return;
	const VALLORN::Project & prj = *m_report->m_project;

	// the text size factor of the sketch stays 1: the item's fonts are sized for its device already
	m_leftInterfaceName = helper.m_leftInterface;
	// Kept as members because the construction frame reads both names after this call.
	m_rightInterfaceName = helper.m_rightInterface;

	// The layers are built anew on each update, since numberLayers() may have replaced their names
	// with numbers the last time.
	m_setup.m_layers.clear();
	const std::vector<VALLORN::MaterialReference> & refs = prj.materials.m_materialReferences;
	for (const VlrReportLayer & l : helper.m_layers) {
		Wendle::ConstructionLayer layer;
		layer.m_width = l.thickness;
		layer.m_name = QString::fromStdString(l.name);
		// White and index 0 remain when no material reference has the layer's name; otherwise the
		// first match supplies both.
		layer.m_color = Qt::white;
		layer.m_materialIndex = 0;
		for (std::size_t k = 0; k < refs.size(); ++k)
			if (refs[k].m_name == l.name) {
				layer.m_materialIndex = int(k);
				layer.m_color = QColor(refs[k].m_color.m_red, refs[k].m_color.m_green, refs[k].m_color.m_blue);
				break;
			}
		m_setup.m_layers.append(layer);
	}

	const bool inX = projectType == VlrReportProjectHelper::PT_1DX;
	// The labels start as the plain side names, so an end without a matching interface still has
	// one.
	m_setup.m_leftLabel = inX ? tr("left") : tr("bottom");
	m_setup.m_rightLabel = inX ? tr("right") : tr("top");
	for (const VALLORN::Interface & i : prj.conditions.interfaces) {
		QString * label = nullptr;
		if (i.m_name == m_leftInterfaceName)
			label = &m_setup.m_leftLabel;
		else if (i.m_name == m_rightInterfaceName)
			label = &m_setup.m_rightLabel;
		if (label == nullptr)
			continue;
		switch (i.m_type) {
			case VALLORN::Interface::IT_EngineeringIndoor:	*label = tr("inside"); break;
			case VALLORN::Interface::IT_EngineeringOutdoor:	*label = tr("outside"); break;
			case VALLORN::Interface::IT_Detailed:
				if (i.m_otherSideType == VALLORN::Interface::OS_SideIndoor)
					*label = tr("inside");
				else if (i.m_otherSideType == VALLORN::Interface::OS_SideOutdoor)
					*label = tr("outside");
				else
					*label = tr("detailed");
				break;
			case VALLORN::Interface::IT_External:			*label = tr("external"); break;
			default: break;	// ground contact keeps the side's name
		}
	}

	// Needs the finished layers and has to run before the item is created, which takes the setup
	// with the names or numbers it then holds.
	const QString legend = numberLayers(m_setup, paintDevice, width, helper.layersFromLastEnd());
	m_numbered = !legend.isEmpty();

	const double a = m_report->spacing(m_report->m_spacing2);
	frame->addItem(new Wendle::ReportFrameItemConstructionView(m_setup, paintDevice, width, inX, a, 0, splittable));
	if (m_numbered) {
		// The text frame is created at the first legend and reused later; it is a member because
		// the item receives only a pointer to it.
		if (!m_legend)
			m_legend.reset(new Wendle::TextFrame(m_document));
		m_legend->setText(legend);
		frame->addItem(new Wendle::ReportFrameItemTextFrame(m_legend.get(), paintDevice, width, a, 0, false));
	}
}
