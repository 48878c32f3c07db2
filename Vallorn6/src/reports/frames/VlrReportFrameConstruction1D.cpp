/*
 * Turns the project and the values held by the project helper into report items, section by
 * section. Each section sets the text or fills the table it keeps as a member, then gives the
 * address of that member to a new report item, which is why the texts and tables are members and
 * not locals. The sketch has to come before the interfaces table, because its helper supplies the
 * names of the interfaces at both ends. Index 0 stands for the left or bottom end and index 1 for
 * the right or top end in the side names, interface texts and surface resistances. The base class
 * update runs after the items have been added.
 */
#include "VlrReportFrameConstruction1D.h"

#include <cassert>

#include <QStringList>

#include <VALLORN_Project.h>

#include "VlrInterfaceData.h"
#include "VlrReportBase.h"
#include "VlrReportConstructionTables.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportSettings.h"

namespace {

/*! Position and type texts of an interface at an end of the construction. */
void interfaceTexts(const VALLORN::Interface & i, QString & position, QString & type) {
	// A free function has no tr() of its own, so the class name is given as context; the texts are
	// then looked up together with those of the frame's own tr().
	const char * const ctx = "VlrReportFrameConstruction1D";
	// A text that no case sets stays as the caller passed it. An external interface, for example,
	// gets a type but no position; update() passes empty strings, so its position cell stays
	// blank.
	switch (i.m_type) {
		case VALLORN::Interface::IT_EngineeringIndoor:
			position = QCoreApplication::translate(ctx, "inside");
			type = din4108HeatFlowDirectionName(int(i.m_climateTypeIndoor));
			break;
		case VALLORN::Interface::IT_EngineeringOutdoor:
			position = QCoreApplication::translate(ctx, "outside");
			type = outdoorInterfaceTypeName(int(i.m_climateTypeOutdoor));
			break;
		case VALLORN::Interface::IT_GroundContact:
			position = QCoreApplication::translate(ctx, "ground");
			type = groundInterfaceTypeName(int(i.m_climateTypeGround));
			break;
		case VALLORN::Interface::IT_Detailed:
			// The type of a detailed interface does not tell its side, so the position is read
			// from m_otherSideType. With a side other than these three the position stays unset
			// while the type still reads "detailed".
			if (i.m_otherSideType == VALLORN::Interface::OS_SideIndoor)
				position = QCoreApplication::translate(ctx, "inside");
			else if (i.m_otherSideType == VALLORN::Interface::OS_SideOutdoor)
				position = QCoreApplication::translate(ctx, "outside");
			else if (i.m_otherSideType == VALLORN::Interface::OS_SideGround)
				position = QCoreApplication::translate(ctx, "ground");
			type = QCoreApplication::translate(ctx, "detailed");
			break;
		case VALLORN::Interface::IT_External:
			type = QCoreApplication::translate(ctx, "external FMU");
			break;
		default:
			break;
	}
}

} // namespace


// A report of another class turns into a null pointer for the sketch helper; update() makes the
// same cast and returns before it uses the helper in that case.
VlrReportFrameConstruction1D::VlrReportFrameConstruction1D(Wendle::Report * report, QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_sketchHelper(dynamic_cast<VlrReportBase *>(report), textDocument),
	m_interfacesTitle(textDocument),
	m_interfacesTable(true, QSize()),
	m_locationTitle(textDocument),
	m_locationTable(true, QSize()),
	m_materialsTitle(textDocument),
	m_materialsTable(true, QSize()),
	m_thermalTitle(textDocument),
	m_thermalTable(true, QSize()),
	m_thermalNote(textDocument)
{
}


// Writes u only when it returns true. Surface resistances of 0.13 and 0.04 with R = 2 add up to
// 2.17, so u becomes about 0.461. R itself is not checked, so the caller must know whether it is
// valid.
bool VlrReportFrameConstruction1D::uValue(double thermalResistance, double firstSurfaceResistance,
										  double secondSurfaceResistance, double & u)
{
	// The limit itself already counts as undefined: 9.99 is used, 10 is not.
	if (firstSurfaceResistance >= VLR_UNDEFINED_SURFACE_RESISTANCE || secondSurfaceResistance >= VLR_UNDEFINED_SURFACE_RESISTANCE)
		return false;
	u = 1 / (firstSurfaceResistance + thermalResistance + secondSurfaceResistance);
	return true;
}


void VlrReportFrameConstruction1D::update(QPaintDevice * paintDevice, double width) {
	VlrReportSettings * derivedSettings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	VlrReportBase * report = dynamic_cast<VlrReportBase *>(m_report);
	// Repeats the assertion as a real check, since builds with NDEBUG drop assert(). Without a
	// project, or with a report or settings of another class, no items are added and only the base
	// class update runs.
	if (derivedSettings == nullptr || report == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const VlrReportSettings & settings = *derivedSettings;
	const VlrReportProjectHelper & helper = report->m_projectHelper;
	const VALLORN::Project & prj = *report->m_project;
	const double l = m_report->spacing(m_report->m_textProperties.H1.spacing);
	// Anything not along x is treated as along y, with the ends named bottom and top.
	const bool inX = helper.m_projectType == VlrReportProjectHelper::PT_1DX;
	const QString firstSide = inX ? tr("left") : tr("bottom");
	const QString secondSide = inX ? tr("right") : tr("top");

	m_titleFrame.setText(QString("<h2>%1</h2>").arg(tr("Construction sketch")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, l, 3 * l, false));

	// Must precede the helper's update(), which reads the options when it decides between names
	// and numbers in the layers.
	m_sketchHelper.setOptions(VlrReportFrameConstructionView1DHelper::OPTIONS_CONSTRUCTION);
	// Besides adding the sketch, this call sets m_leftInterfaceName and m_rightInterfaceName,
	// which the interfaces section below reads.
	m_sketchHelper.update(this, paintDevice, width, true);

	// interfaces at both ends
	QString position[2], type[2];
	// An end whose name matches none of the project's interfaces keeps empty texts; its row then
	// shows just the side and the name.
	for (const VALLORN::Interface & i : prj.conditions.interfaces) {
		if (i.m_name == m_sketchHelper.m_leftInterfaceName)
			interfaceTexts(i, position[0], type[0]);
		else if (i.m_name == m_sketchHelper.m_rightInterfaceName)
			interfaceTexts(i, position[1], type[1]);
	}
	m_interfacesTitle.setText(QString("<h2>%1</h2>").arg(tr("Interfaces (boundary conditions)")));
	// One header row and one row per end; the column widths add up to 100.
	VlrReportFrameConventions::prepareTable(m_interfacesTable, settings, 4, 3, 1, QVector<double>{15, 15, 35, 35});
	VlrReportFrameConventions::setBorderRow(m_interfacesTable, settings, 0);
	VlrReportFrameConventions::setHeaderCell(m_interfacesTable, 0, 0, tr("<b>Side</b>"));
	VlrReportFrameConventions::setHeaderCell(m_interfacesTable, 1, 0, tr("<b>Position</b>"));
	VlrReportFrameConventions::setHeaderCell(m_interfacesTable, 2, 0, tr("<b>Name</b>"));
	VlrReportFrameConventions::setHeaderCell(m_interfacesTable, 3, 0, tr("<b>Type</b>"));
	const QString sides[2] = {firstSide, secondSide};
	const std::string names[2] = {m_sketchHelper.m_leftInterfaceName, m_sketchHelper.m_rightInterfaceName};
	for (int e = 0; e < 2; ++e) {
		m_interfacesTable.setCellText(0, 1 + e, sides[e], Qt::AlignCenter);
		m_interfacesTable.setCellText(1, 1 + e, position[e], Qt::AlignCenter);
		m_interfacesTable.setCellText(2, 1 + e, VlrReportFrameConventions::userText(names[e]), Qt::AlignLeft);
		m_interfacesTable.setCellText(3, 1 + e, type[e], Qt::AlignLeft);
	}
	addItem(new Wendle::ReportFrameItemTextFrame(&m_interfacesTitle, paintDevice, width, l, 0, false));
	addItem(new Wendle::ReportFrameItemTable(&m_interfacesTable, paintDevice, width, 2 * l, 0, true));

	m_locationTitle.setText(QString("<h2>%1</h2>").arg(tr("Location settings")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_locationTitle, paintDevice, width, l, 3 * l, false));
	// The class name is passed as context because the shared function is outside this class, yet
	// its texts are to be translated as this frame's own.
	VlrReportConstructionTables::fillLocationTable(m_locationTable, settings, *report, "VlrReportFrameConstruction1D");
	addItem(new Wendle::ReportFrameItemTable(&m_locationTable, paintDevice, width, l, 0, true));

	m_materialsTitle.setText(QString("<h2>%1</h2>").arg(tr("Materials")));
	VlrReportConstructionTables::fillMaterialsTable(m_materialsTable, settings, *report, "VlrReportFrameConstruction1D");
	addItem(new Wendle::ReportFrameItemTextFrame(&m_materialsTitle, paintDevice, width, l, 0, false));
	// splittable, so that the heading above never stays alone at the foot of a page
	addItem(new Wendle::ReportFrameItemTable(&m_materialsTable, paintDevice, width, 3 * l, 0, true));

	// thermal resistance, surface resistances and U-value
	m_thermalTitle.setText(QString("<h2>%1</h2>").arg(tr("Thermal properties of the construction")));
	// the value column takes a value of R above 10 m2K/W with its unit on one line, also in
	// a large table font
	VlrReportFrameConventions::prepareTable(m_thermalTable, settings, 2, 4, 1, QVector<double>{65, 35});
	VlrReportFrameConventions::setBorderRow(m_thermalTable, settings, 1);
	const QString notDefined = tr("Not defined");
	const QString notAvailable = tr("not available");
	const bool rAvailable = helper.m_thermalResistanceValid;
	m_thermalTable.setCellText(0, 0, tr("Thermal resistance"), Qt::AlignCenter);
	if (rAvailable)
		VlrReportFrameConventions::setNumberCell(m_thermalTable, 1, 0,
												 VlrReportFrameConventions::number("%L1 m2K/W", helper.m_thermalResistance, 3));
	else
		m_thermalTable.setCellText(1, 0, notAvailable, Qt::AlignCenter);
	// Same order as sides, so that each label in rows 1 and 2 meets its own value.
	const double resistances[2] = {helper.m_leftSurfaceResistance, helper.m_rightSurfaceResistance};
	for (int e = 0; e < 2; ++e) {
		m_thermalTable.setCellText(0, 1 + e, tr("Surface resistance %1").arg(sides[e]), Qt::AlignCenter);
		if (resistances[e] < VLR_UNDEFINED_SURFACE_RESISTANCE)
			VlrReportFrameConventions::setNumberCell(m_thermalTable, 1, 1 + e,
													 VlrReportFrameConventions::number("%L1 m2K/W", resistances[e], 3));
		else
			m_thermalTable.setCellText(1, 1 + e, notDefined, Qt::AlignCenter);
	}
	m_thermalTable.setCellText(0, 3, tr("U-value"), Qt::AlignCenter);
	double u = 0;
	// The surface resistances are judged first: if one is undefined, the cell reads "Not defined"
	// even when R is missing too. If only R is missing, u has been worked out from an invalid R,
	// so it is dropped and "not available" is shown.
	if (!uValue(helper.m_thermalResistance, resistances[0], resistances[1], u))
		m_thermalTable.setCellText(1, 3, notDefined, Qt::AlignCenter);
	else if (!rAvailable)
		m_thermalTable.setCellText(1, 3, notAvailable, Qt::AlignCenter);
	else
		VlrReportFrameConventions::setNumberCell(m_thermalTable, 1, 3, VlrReportFrameConventions::number("%L1 W/m2K", u, 3));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_thermalTitle, paintDevice, width, l, 0, false));
	addItem(new Wendle::ReportFrameItemTable(&m_thermalTable, paintDevice, width, 3 * l, 0, true));
	// The note lists names, so it is left out when R is unavailable but no material is recorded as
	// missing.
	if (!rAvailable && !helper.m_missingMaterials.empty()) {
		QStringList missing;
		for (const std::string & name : helper.m_missingMaterials)
			missing << VlrReportFrameConventions::userText(name);
		m_thermalNote.setText(tr("Thermal resistance and U-value are not available: no material data for %1.")
							  .arg(missing.join(", ")));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_thermalNote, paintDevice, width, l, 0, false));
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
