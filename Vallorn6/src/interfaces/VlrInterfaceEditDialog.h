/*	The editor of one interface definition: name, type, surface orientation and inclination,
	the ambient side and one page per interface type. It edits a copy; the interface list pushes
	the undo command after OK. A standard interface can be turned into a detailed one here.
*/
#ifndef VlrInterfaceEditDialogH
#define VlrInterfaceEditDialogH

#include <map>

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class VlrInterfaceEditWidgetBase;

namespace VALLORN {
	class Interface;
}
namespace Wendle {
	class ValueInputComboBox;
}

/*! Edits one interface. */
class VlrInterfaceEditDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrInterfaceEditDialog(QWidget * parent);
	~VlrInterfaceEditDialog() override;

	/*! Runs the dialog on iface (index in the project's list, -1 for one not in it); on OK the
		dialog's state is stored into iface and true returned; on Cancel iface is unchanged.
	*/
	bool edit(VALLORN::Interface & iface, int index);

	void populateUi(const VALLORN::Interface & iface);
	void storeInput(VALLORN::Interface & iface);
	bool checkInput();

public slots:
	void accept() override;
	void on_comboBoxType_currentIndexChanged(int index);
	void on_comboBoxOtherSideType_currentIndexChanged(int index);
	void on_pushButtonConvertToDetailed_clicked();

private:
	void setupForm();
	void sizeDialog();
	VlrInterfaceEditWidgetBase * pageOfType(int type) const;
	void inputError(const QString & text);

	QLineEdit *						m_lineEditName = nullptr;
	QComboBox *						m_comboBoxType = nullptr;
	QLabel *						m_labelTypeDescription = nullptr;
	QGroupBox *						m_groupBoxSurfaceProperties = nullptr;
	Wendle::ValueInputComboBox *	m_comboBoxOrientation = nullptr;
	Wendle::ValueInputComboBox *	m_comboBoxInclination = nullptr;
	QComboBox *						m_comboBoxOtherSideType = nullptr;
	/*! Holds the type pages; scrolls when the dialog is too small for the page shown. */
	QScrollArea *					m_scrollAreaType = nullptr;
	QStackedWidget *				m_stackedWidget = nullptr;
	QPushButton *					m_pushButtonConvertToDetailed = nullptr;
	QDialogButtonBox *				m_buttonBox = nullptr;
	/*! The type pages by interface type. */
	std::map<int, VlrInterfaceEditWidgetBase *>	m_pages;
	/*! Interface type to page index and back. */
	std::map<int, int>				m_typeToPage;
	std::map<int, int>				m_pageToType;

	/*! The interface being edited (valid during edit()). */
	VALLORN::Interface *			m_interface = nullptr;
	int								m_index = -1;
};

#endif // VlrInterfaceEditDialogH
