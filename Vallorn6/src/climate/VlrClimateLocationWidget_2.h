/*	The project's climate data file and location: a file of the standard or user climate
	database picked in the tree, or any file named on a second tab, with its description and
	annual charts; latitude, longitude, time zone and the albedo of the surrounding ground.
	The widget never changes the project: it reports what the user changes, and only when it
	differs from what the project holds, through its six signals; a host page applies them.
*/
#ifndef VlrClimateLocationWidget_2H
#define VlrClimateLocationWidget_2H

#include <functional>

#include <QWidget>

#include "VlrClimateFileInfo.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextBrowser;
class QUrl;
class QCheckBox;

namespace Wendle {
	class BrowseFilenameWidget;
	class ValidatingLineEdit;
	class ValueInputComboBox;
}

class VlrClimateTreeSelector;
class VlrClimateViewWidget;

class VlrClimateLocationWidget_2 : public QWidget {
	Q_OBJECT
public:
	/*! Builds the form; reads nothing from the project (the fields show their defaults until a
		slot runs).
	*/
	explicit VlrClimateLocationWidget_2(QWidget * parent = nullptr);
	~VlrClimateLocationWidget_2() override;

	/*! Opens an address in the web browser; false when it could not. Tests replace it. */
	std::function<bool(const QUrl &)>	m_urlOpener;

signals:
	void latitudeChanged(double latitudeInDegrees);
	/*! The value lies in 0 to 360. */
	void longitudeChanged(double longitudeInDegrees);
	void timeZoneChanged(int timeZone);
	/*! A new climate file reference, or an empty one for no climate data. */
	void climateDataPathChanged(QString climateDataPath);
	void albedoChanged(double albedo);
	void customLocationCheckboxChanged(bool customLocationChecked, double latitude, double longitude, int timeZone);

public slots:
	/*! A climate picked in the tree: description, location and its database reference. */
	void onClimateSelected(VlrClimateFileInfo climate);
	/*! Reads the named file (the project's file when the name is empty) and reports its reference. */
	void on_lineEditClimateDataFilePath_editingFinished();
	/*! Shows or hides everything below the radio buttons; no climate data reports an empty reference. */
	void on_radioButtonSelectClimate_toggled(bool checked);
	/*! Description and location of the tab's climate; reports nothing. */
	void on_tabWidget_currentChanged(int index);
	void on_radioButtonRelativeFilePathProjectDir_toggled(bool checked);
	void on_lineEditLatitude_editingFinished();
	void on_lineEditLongitude_editingFinished();
	void on_comboBoxTimeZone_currentIndexChanged(int index);
	void on_comboBoxAlbedo_editingFinishedSuccessfully();
	void on_checkBoxCustomLocation_clicked(bool checked);
	void on_pushButtonClimateInformation_clicked();
	void on_pushButtonHelp_clicked();

private:
	friend class VlrClimateLocationWidget_2Test;

	/*! The objects of the form. */
	struct Form {
		QWidget *						widgetRadioGroup;
		QRadioButton *					radioButtonSelectClimate;
		QRadioButton *					radioButtonNoClimateData;
		QPushButton *					pushButtonHelp;
		QPushButton *					pushButtonClimateInformation;
		QTabWidget *					tabWidget;
		VlrClimateTreeSelector *		widgetTreeSelectorDatabase;
		Wendle::BrowseFilenameWidget *	lineEditClimateDataFilePath;
		QLabel *						labelFileNameReference;
		QRadioButton *					radioButtonRelativeFilePathProjectDir;
		QRadioButton *					radioButtonAbsoluteFilePath;
		QGroupBox *						groupBoxLocation;
		QCheckBox *						checkBoxCustomLocation;
		Wendle::ValidatingLineEdit *	lineEditLatitude;
		Wendle::ValidatingLineEdit *	lineEditLongitude;
		QComboBox *						comboBoxTimeZone;
		Wendle::ValueInputComboBox *	comboBoxAlbedo;
		QGroupBox *						groupBoxDescription;
		QTextBrowser *					textBrowserDescription;
		QGroupBox *						groupBoxPreview;
		VlrClimateViewWidget *			widgetClimateView;
	};
	void setupForm();

	/*! "${User Climate Database}/..." or "${Climate Database}/..." of a database file; throws
		KOR::Exception when the file has no path relative to its database.
	*/
	QString climateDatabaseReference(const QString & absoluteFilePath, bool userDatabase) const;
	/*! Emits climateDataPathChanged() when the reference differs from the project's. */
	void reportClimateDataPath(const QString & reference);
	/*! The description and the charts of the climate. */
	void updateDescription(const VlrClimateFileInfo & climate);
	/*! Builds, shows and reports the reference of the file tab's file name. */
	void updateFileReference();
	/*! Latitude, longitude and time zone from the climate or (custom location) the project;
		the project's albedo.
	*/
	void updateLocation(const VlrClimateFileInfo & climate);

	Form *					m_ui;
	/*! The file named on the "Climate data file" tab. */
	VlrClimateFileInfo		m_fileClimate;
};

#endif // VlrClimateLocationWidget_2H
