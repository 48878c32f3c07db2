/*	Choice of a weather station file for a converted former-generation project, and of the
	converted climate conditions that the file shall replace.
*/
#ifndef VlrProjectImportClimateSelectionDialogH
#define VlrProjectImportClimateSelectionDialogH

#include <vector>

#include <QDialog>

#include <VALLORN_ClimateCond.h>

class QComboBox;
class QTableWidget;
class QTextBrowser;

class VlrProjectImportClimateSelectionDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrProjectImportClimateSelectionDialog(QWidget * parent);

	/*! Fills, runs and reads the dialog; then selection and chosenFile hold the choice. */
	void selectClimateConditions(const std::vector<VALLORN::ClimateCond> & climateConditions);
	/*! Refills the station list from the program's weather stations. */
	void updateWeatherStationCombo();

	/*! One entry per climate condition: checked after the dialog closed. */
	std::vector<bool>	m_selection;
	/*! File of the chosen weather station; empty for none. */
	QString				m_chosenFile;

private slots:
	void on_comboBoxClimate_currentIndexChanged(int index);

private:
	QComboBox *		m_comboBoxClimate;
	QTextBrowser *	m_textBrowserLocationInfo;
	QTableWidget *	m_tableWidgetCCDFiles;
};

#endif // VlrProjectImportClimateSelectionDialogH
