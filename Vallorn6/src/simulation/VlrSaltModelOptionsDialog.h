/*	The salt model options: which salt database the salt model reads and which of its
	species the simulation uses. Dissolved species (ions and salt solutions) and crystalline
	species (salts) are checked in two tables; the selection is the species ID line, names
	separated by blanks. The single-salt rules are shown as information; a second ion is
	refused, since the simulation has no model of ion mixtures.
*/
#ifndef VlrSaltModelOptionsDialogH
#define VlrSaltModelOptionsDialogH

#include <memory>

#include <QDialog>

#include <VALLORN_ModelSettingsSalt.h>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class VlrModelDatabaseReference;

namespace SALT_LIB {
	class SaltLibrary;
}

/*! Edits the salt model block of the Init section. */
class VlrSaltModelOptionsDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrSaltModelOptionsDialog(QWidget * parent = nullptr);
	~VlrSaltModelOptionsDialog() override;

	/*! Shows the dialog modally for the block; on Ok writes the new values into it.
		Throws KOR::Exception (dialog not shown) when the stored database path holds a
		placeholder that cannot be resolved.
		\return the dialog's result code.
	*/
	int edit(VALLORN::ModelSettingsSalt & settings);

private slots:
	void on_pushButtonUpdateSpeciesTables_clicked();
	/*! A check mark changed in either table. */
	void on_tableWidgetDissolvedSpecies_itemChanged(QTableWidgetItem *);
	/*! Ok: accepts unless the species line names more than one ion. */
	void onAccepted();

private:
	/*! Number of the names in the line that are ions of the database read last. */
	int ionCount(const QString & ids) const;
	/*! Shows that the mixture model of several ions is not available. */
	void showMixtureRefused();

	void fillCrystallineSpeciesTable(const QStringList & ids);

	VlrModelDatabaseReference *				m_databaseReference;
	QTableWidget *							m_tableWidgetDissolvedSpecies;
	QTableWidget *							m_tableWidgetCrystallineSpecies;
	QPushButton *							m_pushButtonUpdateSpeciesTables;
	QLineEdit *								m_lineEditSpeciesIDs;
	QLabel *								m_labelInfo;
	QDialogButtonBox *						m_buttonBox;
	/*! The database read last. */
	std::unique_ptr<SALT_LIB::SaltLibrary>	m_saltLibrary;
};

#endif // VlrSaltModelOptionsDialogH
