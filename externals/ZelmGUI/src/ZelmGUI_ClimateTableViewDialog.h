/*	Modal dialog with the table of one climate data loader. */
#ifndef ZelmGUI_ClimateTableViewDialogH
#define ZelmGUI_ClimateTableViewDialogH

#include <QDialog>

namespace ZELM {
	class ClimateDataLoader;
}

class QDialogButtonBox;
class QToolButton;

namespace ZELMGUI {

class ClimateDataTableModel;
class ZoomingTableView;

/*! Shows the caller's loader in a zooming table with a button that copies the whole table,
	header row included. Edits change the loader.
*/
class ClimateTableViewDialog : public QDialog {
	Q_OBJECT
public:
	explicit ClimateTableViewDialog(QWidget * parent = nullptr);
	~ClimateTableViewDialog() override;

	/*! Shows the loader (kept alive by the caller) and runs the dialog modally. */
	void show(ZELM::ClimateDataLoader * loader);

	ZoomingTableView * tableView() const { return m_tableView; }
	ClimateDataTableModel * model() const { return m_model; }

private slots:
	void on_toolButtonCopyToClipboard_clicked();

private:
	ClimateDataTableModel *	m_model;
	ZoomingTableView *		m_tableView;
	QToolButton *			m_copyButton;
	QDialogButtonBox *		m_buttonBox;
};

} // namespace ZELMGUI

#endif // ZelmGUI_ClimateTableViewDialogH
