/*	The report options of the program that are not frame selections: chart switches and
	assessment values kept with the program settings, the table template of the frames,
	and the options of the 2D report sketches of the open project, kept in the sketch
	settings file ".rps" beside the project file.

	One object exists for the whole program (owned by VlrSettings); every report is
	made on it and does not own it.
*/
#ifndef VlrReportSettingsH
#define VlrReportSettingsH

#include <map>
#include <utility>
#include <vector>

#include <QColor>
#include <QString>

#include <Wendle_Report.h>
#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

#include <V2D_ConstructionViewSettings.h>

class QSettings;

/*! Report options of the program; base of the frames' selection. */
class VlrReportSettings : public Wendle::ReportSettingsBase {
public:
	/*! Key of the sketch map: frame type (the frame id), number of the sketch in its frame (from 1). */
	typedef std::pair<int, int> SketchKey;

	VlrReportSettings();

	/*! Reads the frame selection, then the keys of the group "VlrReportSettings" with their defaults. */
	void readSettings(QSettings & settings) override;
	/*! Writes the frame selection and the keys of the group "VlrReportSettings". */
	void writeSettings(QSettings & settings) const override;

	/*! True when sketch options are stored for the key. */
	bool hasSketchSetting(int frameType, int numberInFrame) const;
	/*! A copy of the stored sketch options, or default options when none are stored. */
	ConstructionViewSettings sketchSetting(int frameType, int numberInFrame) const;
	/*! Stores the sketch options and marks the project modified (sketch settings). */
	void setSketchSetting(int frameType, int numberInFrame, const ConstructionViewSettings & settings);
	/*! Label font size, unit, line width and chain spacing of one sketch; marks the project modified. */
	void setSketchLabelSettings(int frameType, int numberInFrame, const V2D::MeasurementChainProperties & properties);
	/*! Object visibilities, background and grid colour, grid visibility of one sketch; marks the project modified. */
	void setSketchViewSettings(int frameType, int numberInFrame, const V2D::SketchDisplaySettings & display);
	/*! The measurement chains of one sketch; marks the project modified. */
	void setSketchMeasurementChains(int frameType, int numberInFrame, const std::vector<MeasurementChainInfo> & chains);
	/*! The stored sketch options of all sketches. */
	const std::map<SketchKey, ConstructionViewSettings> & sketchSettings() const { return m_sketchSettings; }
	/*! Forgets the sketch options (a project is opened or made; its own file, if any, is read next). */
	void clearSketchSettings() { m_sketchSettings.clear(); }

	/*! Reads the sketch options of a project from its ".rps" file; they replace the stored
		ones only when the whole file was read.
		\return false (after an error message) when the file does not exist or holds no root element.
		Throws KOR::Exception ("[VlrReportSettings::readSketch2D]") for a file that does not
		parse, a root of another name or an element that cannot be read.
	*/
	bool readSketch2D(const QString & fileName);
	/*! Writes the sketch options into the ".rps" file: nothing when none are stored; else
		the old file is kept as fileName + ".bak" and the new content replaces it whole
		(through a temporary file beside it), so that a failure leaves the old file as it was.
		\return false (after an error message) when the backup or the file cannot be written.
	*/
	bool writeSketch2D(const QString & fileName) const;

	bool			m_wtaClimateCharts = false;
	bool			m_outdoorClimateCharts = false;
	bool			m_sourceClimateCharts = false;
	/*! Template of the frames' tables: white background, the frame widths of the settings. */
	Wendle::TablePrepare	m_tablePrepare;
	/*! Heading level of the frames' captions. */
	Wendle::FormatTags		m_captionFormatTag = Wendle::FormatTags::H2;
	/*! Width of the header lines of the frames' tables, in points. */
	double			m_headerFrameWidth = 1.0;
	bool			m_moistAccumulationFromTotal = true;
	bool			m_singleMoistAccumulationOutput = false;
	/*! Limit of the yearly moisture increase that counts as steady, in % per year. */
	double			m_moistureAccumulationCheckPercentage = 1.0;
	bool			m_mouldCheckConstruction = false;
	bool			m_mouldCheckIsopleths = false;
	bool			m_mouldCheckVTT = false;
	int				m_mouldCheckVTTMaterial = 1;
	int				m_mouldCheckVTTSurface = 1;
	int				m_mouldCheckVTTDecline = 4;

private:
	/*! The entry of the key, inserted with defaults when absent. */
	ConstructionViewSettings & sketchEntry(int frameType, int numberInFrame);
	/*! Tells the project handler (when there is one) that the sketch settings changed. */
	static void markProjectModified();

	std::map<SketchKey, ConstructionViewSettings>	m_sketchSettings;
};

#endif // VlrReportSettingsH
