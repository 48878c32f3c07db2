/*	The pollutant (VOC) model options: the VOC database, the one VOC the simulation
	transports and the material mapping, which gives each material reference of the project
	a material data set of the database, "Air", or nothing (VOC-tight). The VOC table lists
	the database's VOCs; the mapping table shows, for the current VOC, the partition and
	diffusion coefficient each mapped material gets.
*/
#ifndef VlrVOCModelOptionsDialogH
#define VlrVOCModelOptionsDialogH

#include <map>
#include <memory>
#include <string>

#include <QDialog>

#include <VALLORN_ModelSettingsVOC.h>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class VlrBoldFaceItemDelegate;
class VlrModelDatabaseReference;
class VlrVOCMaterialMappingDelegate;

namespace POM {
	class PollutantModule;
}

/*! Edits the pollutant model block of the Init section. */
class VlrVOCModelOptionsDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrVOCModelOptionsDialog(QWidget * parent = nullptr);
	~VlrVOCModelOptionsDialog() override;

	/*! Shows the dialog modally for the block; on Ok writes the new values into it.
		Throws KOR::Exception (dialog not shown) when the stored database path holds a
		placeholder that cannot be resolved.
		\return the dialog's result code.
	*/
	int edit(VALLORN::ModelSettingsVOC & settings);

private slots:
	void on_pushButtonUpdateSpeciesTables_clicked();
	void on_tableWidgetVOCSpecies_currentItemChanged(QTableWidgetItem * current, QTableWidgetItem * previous);
	void onTableCellChanged(int row, int column);

private:
	/*! Fills the mapping table for the current VOC from the working mapping. */
	void updateMaterialMappingTable();
	/*! Rebuilds the working mapping from the mapping table (untranslated values only). */
	void storeMaterialMapping();

	VlrModelDatabaseReference *				m_databaseReference;
	QLabel *								m_labelInfo;
	QPushButton *							m_pushButtonUpdateSpeciesTables;
	QTableWidget *							m_tableWidgetVOCSpecies;
	QTableWidget *							m_tableWidgetMaterialMapping;
	QLabel *								m_labelMatMappingInfo;
	QDialogButtonBox *						m_buttonBox;
	VlrBoldFaceItemDelegate *				m_boldFaceDelegate;
	VlrVOCMaterialMappingDelegate *			m_materialMappingDelegate;
	/*! The database read last. */
	std::unique_ptr<POM::PollutantModule>	m_pollutantModule;
	/*! The VOC that acceptance stores. */
	QString									m_currentVOC;
	/*! The working material mapping. */
	std::map<std::string, std::string>		m_materialMapping;
	/*! True once the mapping table was filled for a VOC during this opening: only then does
		acceptance take the mapping from the table (otherwise the stored one stays). */
	bool									m_mappingTableFilled = false;
};

#endif // VlrVOCModelOptionsDialogH
