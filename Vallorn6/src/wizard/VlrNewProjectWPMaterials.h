/*	New-project wizard: the materials of the new project, taken from the material
	database; for an imported construction one row per imported material with its status.
*/
#ifndef VlrNewProjectWPMaterialsH
#define VlrNewProjectWPMaterialsH

#include <map>
#include <string>
#include <vector>

#include <QWizardPage>

#include <VALLORN_MaterialReference.h>

#include "VlrNewProjectWizardSeed.h"

class QLabel;
class QPushButton;
class QTableWidget;

/*! Complete with at least one material, and every seeded row holding a hygrothermal
	database material.
*/
class VlrNewProjectWPMaterials : public QWizardPage {
	Q_OBJECT
public:
	explicit VlrNewProjectWPMaterials(QWidget * parent = nullptr);

	bool isComplete() const override;
	/*! Going Back keeps the materials. */
	void cleanupPage() override {}

	void setSeed(const std::vector<VlrNewProjectWizardSeed::MaterialEntry> & entries);
	const std::vector<VALLORN::MaterialReference> & materialReferences() const { return m_materials; }
	/*! From the name each seeded material had to the name of the material now in its row. */
	std::map<std::string, std::string> materialNameMap() const;
	void storeMaterials(std::vector<VALLORN::MaterialReference> & materials) const;

	/*! Status text of a row, as the table shows it. */
	QString statusText(int row) const;

	QPushButton *	pushButtonOpenMaterialDB = nullptr;
	QTableWidget *	tableWidgetMaterials = nullptr;
	QLabel *		labelExplanation = nullptr;

public slots:
	void materialAdded(VALLORN::MaterialReference material);

private slots:
	void on_pushButtonOpenMaterialDB_clicked();
	void on_tableWidgetMaterials_cellDoubleClicked(int row, int column);

private:
	struct SeededEntry {
		VlrNewProjectWizardSeed::MaterialEntry	m_entry;
		std::string								m_seededName;
	};
	/*! The database entry the reference names: nullptr when none. */
	const struct VlrMaterialDBEntry * databaseEntry(const VALLORN::MaterialReference & m) const;
	bool isHygrothermal(const VALLORN::MaterialReference & m) const;
	void updateTable();
	void openDatabase(int row);

	std::vector<VALLORN::MaterialReference>	m_materials;
	std::vector<SeededEntry>				m_seeded;
	int										m_editedRow = -1;
};

#endif // VlrNewProjectWPMaterialsH
