/*	The results of the last project check as a tree grouped by category, with warnings
	hidden unless asked for, jumps to the object behind a finding, the replacement of a
	deprecated material, the help page of a rule code and the export of what is shown as
	Markdown or plain text. Read-only: it only emits requests the main window carries out.
*/
#ifndef VlrMaterialCheckDialogH
#define VlrMaterialCheckDialogH

#include <QDialog>

#include "VlrProjectCheckFinding.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class VlrMaterialCheckDialog : public QDialog {
	Q_OBJECT
public:
	VlrMaterialCheckDialog(const VlrProjectCheckFindings & findings, QWidget * parent);

	/*! What the dialog asks before a simulation start. */
	enum StartQuestion {
		/*! The check as shown by the check button: findings only, Close. */
		SQ_None,
		/*! The project has errors: the start was refused, the dialog says so; Close. */
		SQ_StartRefused,
		/*! Warnings or potential errors only: they are shown, with "Start anyway" and Cancel. */
		SQ_StartAnyway
	};

	/*! Turns the dialog into the question before a start (call before exec()); SQ_StartAnyway
		also shows the warnings.
	*/
	void setStartQuestion(StartQuestion question);
	/*! True when the user chose "Start anyway" (an edit request also closes the dialog). */
	bool startAnywayChosen() const { return m_startAnywayChosen; }

	/*! The visible findings as export text, Markdown or plain. */
	QString resultsText(bool markdown) const;

	/*! Caption of a category in the tree and the export. */
	static QString categoryText(int category);
	/*! Caption of a detail kind. */
	static QString detailCaption(int kind);

signals:
	void editProjectObjectRequested(int category, QString objectName, int assignmentIndex);
	void replaceDeprecatedMaterialRequested(QString objectName);

public slots:
	void onShowWarningsToggled(bool showWarnings);
	void onCurrentItemChanged(QTreeWidgetItem * current, QTreeWidgetItem * previous);
	void onEditMaterialClicked();
	void onOpenHelpClicked();
	void onExportClicked();

private:
	void updateTree();
	bool isShown(const VlrProjectCheckFinding & f) const;
	bool isShown(const VlrProjectCheckMessage & m) const;

	VlrProjectCheckFindings	m_findings;
	QCheckBox *				m_checkBoxShowWarnings;
	QLabel *				m_labelNoResults;
	QTreeWidget *			m_treeWidget;
	QPushButton *			m_pushButtonEditMaterial;
	QPushButton *			m_pushButtonOpenHelp;
	QPushButton *			m_pushButtonExport;
	QDialogButtonBox *		m_buttonBox;
	/*! The sentence above the tree before a start (hidden otherwise). */
	QLabel *				m_labelStartQuestion;
	bool					m_startAnywayChosen = false;
};

#endif // VlrMaterialCheckDialogH
