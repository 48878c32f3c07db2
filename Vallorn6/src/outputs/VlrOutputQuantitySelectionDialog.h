/*	The choice of an output quantity from the program's quantity list, with the quantities the
	user chose before first when the option is on.
*/
#ifndef VlrOutputQuantitySelectionDialogH
#define VlrOutputQuantitySelectionDialogH

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QModelIndex;
class QuantitySorter;
class VlrQuantityTableView;

/*! Modal table of quantities. */
class VlrOutputQuantitySelectionDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrOutputQuantitySelectionDialog(QWidget * parent);

	/*! Rebuilds the table and selects the quantity of that id name (the first row when unknown). */
	void selectQuantity(const QString & quantity);
	/*! The id name of the selected row (empty without one); counts the choice in the settings. */
	QString selectedQuantity();

	QuantitySorter * sorter() const { return m_sorter; }

public slots:
	void on_tableView_doubleClicked(const QModelIndex & index);
	void on_checkBoxShowFrequentlyUsedQuantities_toggled(bool on);
	void on_buttonBox_helpRequested();

private:
	VlrQuantityTableView *	m_tableView = nullptr;
	QCheckBox *				m_checkBox = nullptr;
	QDialogButtonBox *		m_buttonBox = nullptr;
	QuantitySorter *		m_sorter = nullptr;
};

#endif // VlrOutputQuantitySelectionDialogH
