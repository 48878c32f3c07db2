/*	The window of the climate data manager.

	The user picks a climate text file, which is shown with line numbers; describes its
	layout (first data row, columns by start and width or by field between dividers,
	the climate quantity and unit of each) by selecting text and adding columns to a
	table; loads or saves such descriptions as format files; enters the location's meta
	data; and saves: the file is checked, the missing quantities are derived and the
	climate container and/or one-quantity climate files are written. Every failure is a
	message box; nothing is written then.
*/
#ifndef MainWindowH
#define MainWindowH

#include <QMainWindow>

#include "RmzFormatSpecification.h"

class QComboBox;
class QGroupBox;
class QScrollArea;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QTableWidget;

namespace Wendle {
	class BrowseFilenameWidget;
	class ComboBoxCountries;
	class ValidatingLineEdit;
}

class RmzNumberedEditor;
struct RmzLocation;

/*! The widgets of the window, by the object names they carry. */
struct MainWindowForm {
	QTabWidget *					tabWidget;
	QWidget *						tabSingleFile;
	QWidget *						tabCCDFiles;
	QWidget *						tabMetaData;
	QLabel *						label;
	QLabel *						label_2;
	Wendle::BrowseFilenameWidget *	widgetClimateFile;
	QLabel *						labelFormatType;
	QSplitter *						splitter;
	RmzNumberedEditor *				plainTextEditClimateFile;
	QScrollArea *					scrollAreaFormat;
	QGroupBox *						groupBoxFormat;
	QRadioButton *					radioButtonColumnBased;
	QRadioButton *					radioButton_2;
	QLabel *						label_3;
	QSpinBox *						spinBoxFirstDataRow;
	QGroupBox *						groupBoxColumnFormat;
	QLabel *						label_4;
	QSpinBox *						spinBoxStartColumn;
	QLabel *						label_5;
	QSpinBox *						spinBoxColumnWidth;
	QLabel *						label_6;
	QLineEdit *						lineEditColumnName;
	QLabel *						label_8;
	QComboBox *						comboBoxClimateType;
	QLabel *						label_9;
	QComboBox *						comboBoxUnit;
	QLabel *						labelTimeFormat;
	QComboBox *						comboBoxTimeFormat;
	QPushButton *					pushButtonAdd;
	QPushButton *					pushButtonRemove;
	QTableWidget *					tableWidgetColumns;
	QPushButton *					pushButtonLoadFormat;
	QPushButton *					pushButtonSaveFormat;
	QGroupBox *						groupBoxDividerFormat;
	QLabel *						label_7;
	QRadioButton *					radioButtonTab;
	QRadioButton *					radioButtonSpace;
	QRadioButton *					radioButtonComma;
	QRadioButton *					radioButtonSemicolon;
	QRadioButton *					radioButtonOther;
	QLineEdit *						lineEditDivider;
	QLabel *						labelFormatMessage;
	QPushButton *					pushButtonFinish;
	QLabel *						label_11;
	RmzNumberedEditor *				plainTextEditHeader;
	QGroupBox *						groupBoxMetaData;
	QLabel *						labelCity;
	QLineEdit *						lineEditCity;
	QLabel *						labelCountry;
	Wendle::ComboBoxCountries *		comboBoxCountry;
	QLabel *						labelWMOCode;
	QLineEdit *						lineEditWMOCode;
	QLabel *						labelSource;
	QLineEdit *						lineEditSource;
	QLabel *						labelComment;
	QPlainTextEdit *				plainTextEditComment;
	QLabel *						labelLongitude;
	Wendle::ValidatingLineEdit *	lineEditLongitude;
	QLabel *						labelLatitude;
	Wendle::ValidatingLineEdit *	lineEditLatitude;
	QLabel *						labelElevation;
	Wendle::ValidatingLineEdit *	lineEditElevation;
	QLabel *						labelTimeZone;
	Wendle::ValidatingLineEdit *	lineEditTimeZone;
	QLabel *						labelDescriptionFile;
	Wendle::BrowseFilenameWidget *	widgetDescriptionFile;
	QPushButton *					pushButtonWebBrowser;
	QLabel *						labelErrorMessage;
	QLabel *						labelCursorPos;
	QComboBox *						comboBoxSaveType;
	QPushButton *					pushButtonSave;
	QList<QLabel *>					unitLabels;		///< "Deg", "Deg", "m", "h"
};


/*! The main window. */
class MainWindow : public QMainWindow {
	Q_OBJECT
public:
	explicit MainWindow(QWidget * parent = nullptr);
	~MainWindow() override;

	/*! The widgets (for the tests, which drive the window as a user does). */
	const MainWindowForm & form() const { return *m_ui; }

	/*! The format specification of the column table, the divider settings and the first
		data row.
	*/
	RmzFormatSpecification formatSpecification() const;

	/*! Whether the column table describes enough for a climate container; the reason
		when it does not.
	*/
	bool checkContainerPossible(QString & message) const;

protected:
	void changeEvent(QEvent * event) override;

private slots:
	void updateFormatSettings();
	void updateMetaDataSettings();
	void showCursor();
	void onSelectionChanged();
	void on_actionClose_triggered();
	void on_spinBoxFirstDataRow_valueChanged(int value);
	void on_comboBoxClimateType_currentIndexChanged(int index);
	/*! Shows a line of the climate file (from 1) selected in the editor, on its page. */
	void markLine(int line);
	/*! Shows the time format field exactly when the unit is "Format" of a time column. */
	void updateTimeFormatField();
	void on_pushButtonAdd_clicked();
	void on_radioButtonColumnBased_toggled(bool checked);
	void on_pushButtonRemove_clicked();
	void on_pushButtonLoadFormat_clicked();
	void on_pushButtonSaveFormat_clicked();
	void on_pushButtonSave_clicked();
	void on_pushButtonFinish_clicked();

private:
	/*! The climate type choice as wide as its longest description. */
	void fitClimateTypeWidth();
	/*! Keeps the format settings' scroll area as wide as the settings need: it scrolls only
		up and down. */
	void fitFormatWidth();
	void setupForm();
	void retranslateUi();
	/*! Appends a row to the column table and marks the column in the editor. */
	void appendColumn(const RmzColumnSpecification & column, const QString & columnName);
	/*! Marks every column of the table in the editor (column format only). */
	void updateColumnMarks();
	/*! Shows whether a container can be written. */
	void updateFormatMessage();
	/*! The divider character of the divider settings; 0 when "Other" has no character. */
	int dividerCode() const;
	/*! The meta data of the page. */
	RmzLocation location() const;
	/*! The reason why Save is not possible yet, empty when it is. */
	QString saveBlocker() const;
	/*! Fills the meta data page from a climate file of a known format. */
	void takeLocationFromFile(const QString & file);

	MainWindowForm *	m_ui;
	/*! The lines of the climate file, as the editor shows them. */
	QStringList			m_lines;
};

#endif // MainWindowH
