/*	The new-project wizard: introduction, information, calculation setup, climate location,
	materials, geometry and assessments pages. When the user finishes, the project is built
	from the pages on a copy of the target; a failure shows its message and keeps the wizard
	open with everything entered.
*/
#ifndef VlrNewProjectWizardDialogH
#define VlrNewProjectWizardDialogH

#include <functional>
#include <string>

#include <QWizard>

#include <VALLORN_Project.h>

#include "VlrNewProjectWizardSeed.h"
#include "VlrUniqueName.h"

class VlrNewProjectWPInfo;
class VlrNewProjectWPCalculationType;
class VlrNewProjectWPLocation;
class VlrNewProjectWPMaterials;
class VlrNewProjectWPGeometry;
class VlrNewProjectWPAssessments;

/*! Runs modally for one new project. The interfaces of the new construction are the standard
	ones: "Inside" with the indoor climate after DIN 4108-3 (2014) and "Outside" with the
	DIN 4108-3 outdoor climate of a vertical wall, on the two sides of a one-dimensional
	construction; the project gets temperature and relative humidity outputs of the whole
	construction and moisture mass and heat/vapour flux outputs of the outside surface.
*/
class VlrNewProjectWizardDialog : public QWizard {
	Q_OBJECT
public:
	explicit VlrNewProjectWizardDialog(QWidget * parent = nullptr);

	/*! Runs the dialog; false when it was not accepted (the project is untouched), else the
		project holds what the pages wrote.
	*/
	bool createProject(VALLORN::Project & project);
	/*! Pre-fills the pages from an importer's seed, then runs createProject(). */
	bool createProjectFromSeed(VALLORN::Project & project, const VlrNewProjectWizardSeed & seed);

	/*! A name that none of [first, last) has (see VlrUniqueName.h). */
	template <typename It>
	static std::string uniqueName(const std::string & name, It first, It last);

	/*! Builds the project on a copy of the target; on an exception shows its message and
		stays open.
	*/
	void accept() override;

	/*! Writes everything the pages hold into the project (in the fixed order). */
	void buildProject(VALLORN::Project & project) const;

	VlrNewProjectWPInfo *				m_pageInfo = nullptr;
	VlrNewProjectWPCalculationType *	m_pageCalculation = nullptr;
	VlrNewProjectWPLocation *			m_pageLocation = nullptr;
	VlrNewProjectWPMaterials *			m_pageMaterials = nullptr;
	VlrNewProjectWPGeometry *			m_pageGeometry = nullptr;
	VlrNewProjectWPAssessments *		m_pageAssessments = nullptr;

	/*! Called after the pages wrote the copy, before it is taken over (tests inject faults). */
	std::function<void(VALLORN::Project &)>	m_buildFault;

private slots:
	void onChangedId(int id);

private:
	/*! The standard inside and outside interfaces, assigned to the two sides of a layered
		one-dimensional construction; mirrors the construction when its first layer is to lie
		on the right (bottom) side.
	*/
	void createInterfaces(VALLORN::Project & project) const;
	/*! The standard outputs (see the class comment). */
	void createOutputs(VALLORN::Project & project) const;

	int					m_materialsPageId = -1;
	VALLORN::Project *	m_target = nullptr;
	/*! True: the first layer (left, for horizontal constructions top) is outside. */
	bool				m_leftSideOutside = true;
};


template <typename It>
std::string VlrNewProjectWizardDialog::uniqueName(const std::string & name, It first, It last) {
	return ::uniqueName(name, first, last);
}

#endif // VlrNewProjectWizardDialogH
