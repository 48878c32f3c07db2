/*	The new-project wizard: introduction, information, calculation setup, climate location,
	materials, geometry, interfaces, outputs and assessments pages. When the user finishes, the project is built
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
class VlrNewProjectWPInterfaces;
class VlrNewProjectWPOutputs;
class VlrNewProjectWPAssessments;

/*! Runs modally for one new project. */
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
	VlrNewProjectWPInterfaces *			m_pageInterfaces = nullptr;
	VlrNewProjectWPOutputs *			m_pageOutputs = nullptr;
	VlrNewProjectWPAssessments *		m_pageAssessments = nullptr;

	/*! Called after the pages wrote the copy, before it is taken over (tests inject faults). */
	std::function<void(VALLORN::Project &)>	m_buildFault;

protected:
	/*! On the first show, takes the size that the largest page needs, so that the dialog
		keeps one size from page to page.
	*/
	void showEvent(QShowEvent * event) override;

private slots:
	void onChangedId(int id);

private:
	int					m_materialsPageId = -1;
	/*! One size for all pages: room for the largest page and what lies around it, within the screen. */
	void fixSize();

	bool				m_sizeFixed = false;
	VALLORN::Project *	m_target = nullptr;
};


template <typename It>
std::string VlrNewProjectWizardDialog::uniqueName(const std::string & name, It first, It last) {
	return ::uniqueName(name, first, last);
}

#endif // VlrNewProjectWizardDialogH
