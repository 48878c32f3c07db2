#include "VlrNewProjectWizardDialog.h"

#include <algorithm>

#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <VALLORN_KeywordList.h>

#include "VlrNewProjectWPAssessments.h"
#include "VlrNewProjectWPCalculationType.h"
#include "VlrNewProjectWPGeometry.h"
#include "VlrNewProjectWPInfo.h"
#include "VlrNewProjectWPInterfaces.h"
#include "VlrNewProjectWPLocation.h"
#include "VlrNewProjectWPMaterials.h"
#include "VlrNewProjectWPOutputs.h"
#include "VlrNewProjectWizardWatermark.h"
#include "VlrOutputCoordinates.h"
#include "VlrScreenFit.h"
#include "VlrSettings.h"

namespace {

/*! True for the two one-dimensional layer types. */
bool oneDimensional(int geometryType) {
	return geometryType == VlrNewProjectWPGeometry::GT_1DVertical || geometryType == VlrNewProjectWPGeometry::GT_1DHorizontal;
}

} // namespace


VlrNewProjectWizardDialog::VlrNewProjectWizardDialog(QWidget * parent) :
	QWizard(parent)
{
	setWizardStyle(QWizard::ModernStyle);
	setWindowTitle(tr("New Project Assistant"));
	if (QScreen * screen = VlrScreenFit::screenOfWidget(parent != nullptr ? parent : this)) {
		const QRect available = screen->availableGeometry();
		setMinimumWidth(int(available.width() * 0.5));
		// tall enough for a layer table of several rows
		resize(minimumWidth(), std::max(int(available.height() * 0.55), 480));
	}

	QWizardPage * intro = new QWizardPage(this);
	intro->setObjectName("pageIntroduction");
	intro->setTitle(tr("New project"));
	setNewProjectWizardWatermark(intro);
	QVBoxLayout * lay = new QVBoxLayout(intro);
	QLabel * label = new QLabel(tr("This wizard guides you through the basic steps in setting up a VALLORN simulation project."), intro);
	label->setWordWrap(true);
	lay->addWidget(label);
	lay->addStretch(1);

	m_pageLocation = new VlrNewProjectWPLocation(this);
	m_pageInfo = new VlrNewProjectWPInfo(this);
	m_pageMaterials = new VlrNewProjectWPMaterials(this);
	m_pageGeometry = new VlrNewProjectWPGeometry(this);
	m_pageInterfaces = new VlrNewProjectWPInterfaces(this);
	m_pageOutputs = new VlrNewProjectWPOutputs(this);
	m_pageAssessments = new VlrNewProjectWPAssessments(this);
	m_pageCalculation = new VlrNewProjectWPCalculationType(this);

	addPage(intro);
	addPage(m_pageInfo);
	addPage(m_pageCalculation);
	addPage(m_pageLocation);
	m_materialsPageId = addPage(m_pageMaterials);
	addPage(m_pageGeometry);
	addPage(m_pageInterfaces);
	addPage(m_pageOutputs);
	addPage(m_pageAssessments);

	connect(this, &QWizard::currentIdChanged, this, &VlrNewProjectWizardDialog::onChangedId);
}


void VlrNewProjectWizardDialog::showEvent(QShowEvent * event) {
	QWizard::showEvent(event);
	if (m_sizeFixed || currentPage() == nullptr)
		return;
	m_sizeFixed = true;
	fixSize();
	// once more when the page has its place: what lies around it is known then
	QTimer::singleShot(0, this, &VlrNewProjectWizardDialog::fixSize);
}


void VlrNewProjectWizardDialog::fixSize() {
	if (currentPage() == nullptr)
		return;
	// header (title and a subtitle of up to three lines), picture and button row around the
	// current page, as laid out now (a wizard has no minimum size hint to tell them)
	QSize around = (size() - currentPage()->size()).expandedTo(QSize(0, 0));
	// a page with a subtitle sits under the header, with the layout's margins on both sides
	if (currentPage()->subTitle().isEmpty())
		around.rwidth() += 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
	const int subtitleLines = 3 * fontMetrics().lineSpacing();
	int pageHeight = 0, pageWidth = 0;
	for (int id : pageIds()) {
		pageHeight = std::max(pageHeight, page(id)->minimumSizeHint().height());
		pageWidth = std::max(pageWidth, page(id)->minimumSizeHint().width());
		// the picture beside the page is shown whole where the screen allows
		pageHeight = std::max(pageHeight, page(id)->pixmap(QWizard::WatermarkPixmap).height());
	}
	QSize fixed(std::max(width(), pageWidth + around.width()), std::max(height(), pageHeight + around.height() + subtitleLines));
	// with its frame inside the screen
	fixed = VlrScreenFit::boundedSize(this, fixed);
	if (fixed == size() && fixed == minimumSize())
		return;
	setMinimumSize(fixed);
	resize(fixed);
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
	m_pageInterfaces->setSeed(seed.m_leftSideOutside);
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
	// the project's description, where the project information dialog edits it and the
	// reports read it
	project.projectInfo[VALLORN::Project::PI_Description] = m_pageInfo->descriptionHtml().toUtf8().toStdString();
	m_pageCalculation->updateInit(project.init);
	m_pageLocation->updateInit(project.init);
	m_pageMaterials->storeMaterials(project.materials.m_materialReferences);
	m_pageGeometry->createGeometry(project.discretization, project.assignments.m_assignments,
								   project.materials.m_materialReferences);
	m_pageInterfaces->createInterfaces(project);
	m_pageGeometry->autoDiscretize(project.discretization, project.assignments.m_assignments,
								   project.materials.m_materialReferences);
	m_pageOutputs->createOutputs(project);
	// the surface outputs of a one-dimensional construction lie in one element: written at
	// that element's centre, in the form the program keeps (and offers when it reads a project)
	unsigned int converted = 0;
	project.assignments.m_assignments = singleElementOutputsAtCoordinates(project, converted);
	m_pageAssessments->createAssessments(project);
	if (oneDimensional(field("geometryType").toInt())) {
		const int f = VALLORN::SolverSettings::F_EnableAutoIntegratorReinitHeuristic;
		project.init.solverSettings.m_flag[f] = KOR::Flag(VALLORN::KeywordList::Keyword("SolverSettings::flag_t", f), false);
	}
}


void VlrNewProjectWizardDialog::onChangedId(int id) {
	if (page(id) != m_pageGeometry || !hasVisitedPage(m_materialsPageId))
		return;
	m_pageGeometry->setMaterials(m_pageMaterials->materialReferences());
	m_pageGeometry->renameLayerMaterials(m_pageMaterials->materialNameMap());
}
