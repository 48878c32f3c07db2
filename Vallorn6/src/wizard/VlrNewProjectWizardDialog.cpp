#include "VlrNewProjectWizardDialog.h"

#include <algorithm>

#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <VALLORN_KeywordList.h>

#include "VlrNewProjectWPAssessments.h"
#include "VlrNewProjectWPCalculationType.h"
#include "VlrNewProjectWPGeometry.h"
#include "VlrNewProjectWPInfo.h"
#include "VlrNewProjectWPLocation.h"
#include "VlrNewProjectWPMaterials.h"
#include "VlrWelcomeScreen.h"

namespace {

/*! True for the two one-dimensional layer types (the interfaces go on their two sides). */
bool oneDimensional(int geometryType) {
	return geometryType == VlrNewProjectWPGeometry::GT_1DVertical || geometryType == VlrNewProjectWPGeometry::GT_1DHorizontal;
}

VALLORN::Assignment interfaceAssignment(VALLORN::Assignment::location_t location, const VALLORN::Range & range,
										const std::string & reference)
{
	VALLORN::Assignment a(VALLORN::Assignment::AT_Interface);
	a.m_location = location;
	a.m_range = range;
	a.m_reference = reference;
	return a;
}

/*! Reverses the steps of one direction and the ranges of every assignment along it. */
void mirror(std::vector<double> & steps, std::vector<VALLORN::Assignment> & assignments,
			unsigned int VALLORN::Range::* low, unsigned int VALLORN::Range::* high)
{
	std::reverse(steps.begin(), steps.end());
	const unsigned int n = static_cast<unsigned int>(steps.size());
	for (VALLORN::Assignment & a : assignments) {
		const unsigned int newLow = n - 1 - a.m_range.*high;
		a.m_range.*high = n - 1 - a.m_range.*low;
		a.m_range.*low = newLow;
	}
}

} // namespace


VlrNewProjectWizardDialog::VlrNewProjectWizardDialog(QWidget * parent) :
	QWizard(parent)
{
	setWizardStyle(QWizard::ModernStyle);
	setWindowTitle(tr("New Project Assistant"));
	if (QScreen * screen = VlrWelcomeScreen::screenOfWidget(parent != nullptr ? parent : this)) {
		const QRect available = screen->availableGeometry();
		setMinimumWidth(int(available.width() * 0.5));
		// tall enough for a layer table of several rows
		resize(minimumWidth(), std::max(int(available.height() * 0.55), 480));
	}

	QWizardPage * intro = new QWizardPage(this);
	intro->setObjectName("pageIntroduction");
	intro->setTitle(tr("New project"));
	QVBoxLayout * lay = new QVBoxLayout(intro);
	QLabel * label = new QLabel(tr("This wizard guides you through the basic steps in setting up a VALLORN simulation project."), intro);
	label->setWordWrap(true);
	lay->addWidget(label);
	lay->addStretch(1);

	m_pageLocation = new VlrNewProjectWPLocation(this);
	m_pageInfo = new VlrNewProjectWPInfo(this);
	m_pageMaterials = new VlrNewProjectWPMaterials(this);
	m_pageGeometry = new VlrNewProjectWPGeometry(this);
	m_pageAssessments = new VlrNewProjectWPAssessments(this);
	m_pageCalculation = new VlrNewProjectWPCalculationType(this);

	addPage(intro);
	addPage(m_pageInfo);
	addPage(m_pageCalculation);
	addPage(m_pageLocation);
	m_materialsPageId = addPage(m_pageMaterials);
	addPage(m_pageGeometry);
	addPage(m_pageAssessments);

	connect(this, &QWizard::currentIdChanged, this, &VlrNewProjectWizardDialog::onChangedId);
}


bool VlrNewProjectWizardDialog::createProject(VALLORN::Project & project) {
	m_target = &project;
	const int result = exec();
	m_target = nullptr;
	return result == QDialog::Accepted;
}


bool VlrNewProjectWizardDialog::createProjectFromSeed(VALLORN::Project & project, const VlrNewProjectWizardSeed & seed) {
	m_pageInfo->setDescriptionHtml(seed.m_description);
	m_pageCalculation->radioButtonHygrothermalSimulation->setChecked(seed.m_hygrothermal);
	m_pageCalculation->radioButtonPureThermal->setChecked(!seed.m_hygrothermal);
	m_pageLocation->setSeed(seed.m_noClimateData, seed.m_climateName);
	m_pageMaterials->setSeed(seed.m_materials);
	m_pageGeometry->setSeed(seed.m_geometryType, seed.m_layers);
	m_leftSideOutside = seed.m_leftSideOutside;
	return createProject(project);
}


void VlrNewProjectWizardDialog::accept() {
	if (m_target == nullptr) {
		QWizard::accept();
		return;
	}
	// built on a copy: a failure leaves the target as it was and the wizard open
	VALLORN::Project copy = *m_target;
	try {
		buildProject(copy);
		if (m_buildFault)
			m_buildFault(copy);
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		QMessageBox::critical(this, tr("Creating the project failed"), QString::fromStdString(ex.msgStack()));
		return;
	}
	catch (std::exception & ex) {
		QMessageBox::critical(this, tr("Creating the project failed"), QString::fromLocal8Bit(ex.what()));
		return;
	}
	*m_target = copy;
	QWizard::accept();
}


void VlrNewProjectWizardDialog::buildProject(VALLORN::Project & project) const {
	project.projectInfo[VALLORN::Project::PI_Comment] = m_pageInfo->descriptionHtml().toUtf8().toStdString();
	m_pageCalculation->updateInit(project.init);
	m_pageLocation->updateInit(project.init);
	m_pageMaterials->storeMaterials(project.materials.m_materialReferences);
	m_pageGeometry->createGeometry(project.discretization, project.assignments.m_assignments,
								   project.materials.m_materialReferences);
	createInterfaces(project);
	m_pageGeometry->autoDiscretize(project.discretization, project.assignments.m_assignments,
								   project.materials.m_materialReferences);
	createOutputs(project);
	m_pageAssessments->createAssessments(project);
	if (oneDimensional(field("geometryType").toInt())) {
		const int f = VALLORN::SolverSettings::F_EnableAutoIntegratorReinitHeuristic;
		project.init.solverSettings.m_flag[f] = KOR::Flag(VALLORN::KeywordList::Keyword("SolverSettings::flag_t", f), false);
	}
}


void VlrNewProjectWizardDialog::createInterfaces(VALLORN::Project & project) const {
	const int type = field("geometryType").toInt();
	VALLORN::Disc & disc = project.discretization;
	std::vector<VALLORN::Assignment> & assignments = project.assignments.m_assignments;
	// the geometry page puts the first layer into column 0 (vertical) or the top row (horizontal)
	if (oneDimensional(type) && !m_leftSideOutside) {
		if (type == VlrNewProjectWPGeometry::GT_1DHorizontal)
			mirror(disc.m_ySteps.m_values, assignments, &VALLORN::Range::m_bottom, &VALLORN::Range::m_top);
		else
			mirror(disc.m_xSteps.m_values, assignments, &VALLORN::Range::m_left, &VALLORN::Range::m_right);
	}

	VALLORN::Interface inside;
	inside.m_name = tr("Inside").toUtf8().toStdString();
	inside.m_type = VALLORN::Interface::IT_EngineeringIndoor;
	inside.m_climateTypeIndoor = VALLORN::Interface::CTI_IndoorDIN4108_2014;
	inside.m_otherSideType = VALLORN::Interface::OS_SideIndoor;
	inside.setInterfaceModel();
	VALLORN::Interface outside;
	outside.m_name = tr("Outside").toUtf8().toStdString();
	outside.m_type = VALLORN::Interface::IT_EngineeringOutdoor;
	outside.m_climateTypeOutdoor = VALLORN::Interface::CTO_OutdoorDIN4108;
	outside.m_otherSideType = VALLORN::Interface::OS_SideOutdoor;
	outside.setInterfaceModel();
	project.conditions.interfaces.push_back(inside);
	project.conditions.interfaces.push_back(outside);

	if (!oneDimensional(type))
		return;
	// the side of grid index 0 (left, bottom) and the opposite one; the first layer lies outside
	const bool horizontal = type == VlrNewProjectWPGeometry::GT_1DHorizontal;
	const unsigned int last = static_cast<unsigned int>((horizontal ? disc.m_ySteps : disc.m_xSteps).size()) - 1;
	const bool firstSideOutside = horizontal ? !m_leftSideOutside : m_leftSideOutside;
	assignments.push_back(interfaceAssignment(horizontal ? VALLORN::Assignment::AL_Bottom : VALLORN::Assignment::AL_Left,
											  VALLORN::Range(0, 0, 0, 0, 0, 0), firstSideOutside ? outside.m_name : inside.m_name));
	assignments.push_back(interfaceAssignment(horizontal ? VALLORN::Assignment::AL_Top : VALLORN::Assignment::AL_Right,
											  horizontal ? VALLORN::Range(0, last, 0, 0, last, 0) : VALLORN::Range(last, 0, 0, last, 0, 0),
											  firstSideOutside ? inside.m_name : outside.m_name));
}


void VlrNewProjectWizardDialog::createOutputs(VALLORN::Project & project) const {
	const VALLORN::Disc & disc = project.discretization;
	if (disc.m_xSteps.empty() || disc.m_ySteps.empty())
		return;
	VALLORN::OutputGrid grid;
	grid.m_name = "hourly";
	VALLORN::Interval interval;
	interval.m_para[VALLORN::Interval::P_Duration] = KOR::Parameter("Duration", 0, "a");
	interval.m_para[VALLORN::Interval::P_StepSize] = KOR::Parameter("StepSize", 1, "h");
	grid.m_intervals.push_back(interval);
	project.outputs.grids.push_back(grid);

	struct Standard {
		const char *						name;
		const char *						quantity;
		const char *						unit;
		VALLORN::OutputFile::space_type_t	space;
		bool								moisture;
	};
	const Standard STANDARD[] = {
		{ QT_TR_NOOP("Temperature profile"), "Temperature", "C", VALLORN::OutputFile::OST_Single, false },
		{ QT_TR_NOOP("Relative humidity profile"), "RelativeHumidity", "%", VALLORN::OutputFile::OST_Single, true },
		{ QT_TR_NOOP("Moisture mass total"), "MoistureMassDensity", "kg", VALLORN::OutputFile::OST_Integral, true }
	};
	const bool moisture = !field("thermalCalculation").toBool();
	const VALLORN::Range whole(0, 0, 0, static_cast<unsigned int>(disc.m_xSteps.size()) - 1,
							   static_cast<unsigned int>(disc.m_ySteps.size()) - 1, 0);
	for (const Standard & s : STANDARD) {
		if (s.moisture && !moisture)
			continue;
		VALLORN::OutputFile file;
		file.m_name = tr(s.name).toUtf8().toStdString();
		file.m_quantity = s.quantity;
		file.m_unit = s.unit;
		file.m_timeType = VALLORN::OutputFile::OTT_None;
		file.m_spaceType = s.space;
		file.m_gridName = grid.m_name;
		project.outputs.files.push_back(file);
		VALLORN::Assignment a(VALLORN::Assignment::AT_Output);
		a.m_location = VALLORN::Assignment::AL_Element;
		a.m_range = whole;
		a.m_reference = file.m_name;
		project.assignments.m_assignments.push_back(a);
	}
}


void VlrNewProjectWizardDialog::onChangedId(int id) {
	if (page(id) != m_pageGeometry || !hasVisitedPage(m_materialsPageId))
		return;
	m_pageGeometry->setMaterials(m_pageMaterials->materialReferences());
	m_pageGeometry->renameLayerMaterials(m_pageMaterials->materialNameMap());
}
