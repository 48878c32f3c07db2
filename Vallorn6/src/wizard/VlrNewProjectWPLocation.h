/*	New-project wizard: the climate station of the standard or the user climate database,
	or no climate location data for now.
*/
#ifndef VlrNewProjectWPLocationH
#define VlrNewProjectWPLocationH

#include <QWizardPage>

#include "VlrClimateFileInfo.h"

class QRadioButton;
class QTextBrowser;

namespace VALLORN {
	class Init;
}

class VlrClimateTreeSelector;

/*! Registers the field "locationSetType" (true: no climate data). Remembers the station
	chosen when the wizard last finished with a climate; the first time it offers the
	default climate, and the tree's first station when the databases lack that. The tree's
	add button puts further climate files into the user climate database.
*/
class VlrNewProjectWPLocation : public QWizardPage {
	Q_OBJECT
public:
	explicit VlrNewProjectWPLocation(QWidget * parent = nullptr);

	void initializePage() override;
	bool validatePage() override;
	bool isComplete() const override;

	/*! An importer's choice, re-applied on every entry. */
	void setSeed(bool noClimateData, const QString & climateName);
	/*! Writes the climate data file reference (a database placeholder path) and the albedo
		0.2; stores the chosen file as the one to offer next time.
	*/
	void updateInit(VALLORN::Init & init) const;

	/*! Base name of the climate file offered the first time. */
	static const char * const DEFAULT_CLIMATE;

	QRadioButton *					radioButtonSelectClimate = nullptr;
	QRadioButton *					radioButtonNoClimateData = nullptr;
	VlrClimateTreeSelector *		widgetTreeSelectorDatabase = nullptr;
	QTextBrowser *					textBrowserDescription = nullptr;

private slots:
	void onTreeViewChanged(VlrClimateFileInfo climate);
	void on_radioButtonSelectClimate_toggled(bool checked);

private:
	/*! Selects (without signal) the last used climate, else the default, else the first
		station; false when the tree has none.
	*/
	bool selectLastUsedClimate();
	void describe(const VlrClimateFileInfo & climate);
	void showTree(bool visible);

	/*! The climate described last: the tree's selection (what Next and the project get). */
	VlrClimateFileInfo	m_climate;
	bool	m_seeded = false;
	bool	m_seedNoClimateData = false;
	QString	m_seedClimateName;
};

#endif // VlrNewProjectWPLocationH
