/*	What the solver has left on disk for the project of a results report: the results
	directory and the restart file, whether the run reached the end of the simulated
	interval, which moisture-accumulation assessments the project asks for, and the
	moisture-mass integral series the solver wrote for them.
*/
#ifndef VlrReportOutputHelperH
#define VlrReportOutputHelperH

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include <KOR_Path.h>
#include <KOR_UnitVector.h>

namespace VALLORN {
	class Project;
}

class VlrReportSettings;

/*! One moisture-mass series of one result file. */
struct VlrReportOutputData {
	/*! 0 whole construction, 1 single layer. */
	int					m_kind = 0;
	/*! Full path of the result file. */
	std::string			m_fileName;
	/*! Time points in s. */
	KOR::UnitVector		m_timePoints;
	/*! The first value of every time point, in kg. */
	KOR::UnitVector		m_values;
	/*! Layer number from 0; -1 for the whole construction; -2 in a fresh record. */
	int					m_layerIndex = -2;
	/*! True only for the yearly series of the whole construction. */
	bool				m_yearly = false;
	/*! The layer takes part in the assessment. */
	bool				m_selected = true;
};

/*! The results state of a results report. */
class VlrReportOutputHelper {
	Q_DECLARE_TR_FUNCTIONS(VlrReportOutputHelper)
public:
	/*! What readResults() could do. */
	enum ReadState {
		RS_Read,				///< the directory was found; what exists was read
		RS_NoOutputDirectory	///< neither the project nor the program knows the project file
	};

	/*! Yearly moisture-mass file of the whole construction. */
	static const char * const YEARLY_FILE;
	/*! Hourly moisture-mass file of the whole construction. */
	static const char * const HOURLY_FILE;
	/*! Prefix of the hourly files of the single layers (followed by the layer number and ".v6o"). */
	static const char * const LAYER_FILE_PREFIX;

	/*! Stores the project and finds out which balances it solves. */
	void setProject(const VALLORN::Project * project);
	/*! Reads what the solver left for the project (once per report).
		\param layerCount Number of material ranges of a 1D construction; 0 for 2D.
		\return RS_NoOutputDirectory (everything unchanged) when no project file is known;
			the caller tells the user.
	*/
	ReadState readResults(int layerCount);

	/*! Time of the last block of a restart file in s; 0 when it cannot be read. */
	static double lastRestartTime(const KOR::Path & restartFile);

	/*! Text for the user of the state of the run, "" when its results are complete. */
	QString stateText() const;

	/*! Whether the moisture accumulation check reads the whole construction: as the report
		settings ask, and always for a project without single-layer outputs, which has no
		layers to read. The assessment page shows this value and the frame reads it, so that
		what the page shows is what the report assesses; the settings stay as they are.
	*/
	bool readsTotalConstruction(const VlrReportSettings & settings) const;
	/*! Whether the moisture content of every layer is charted: as the settings ask, for a
		project with single-layer outputs only.
	*/
	bool showsLayerContents(const VlrReportSettings & settings) const;

	const VALLORN::Project *			m_project = nullptr;
	bool								m_hasHeatBalance = false;
	bool								m_hasMoistureBalance = false;
	bool								m_resultsAvailable = false;
	bool								m_simulationFinished = false;
	bool								m_hasMoistureAccumulation = false;
	bool								m_hasSingleMoistureAccumulation = false;
	/*! Time of the last restart block in s. */
	double								m_restartTime = 0;
	/*! Length of the simulated interval in s. */
	double								m_simulationDuration = 0;
	KOR::Path							m_resultsDirectory;
	std::vector<VlrReportOutputData>	m_outputData;
	/*! Result files that could not be read: file name and the reader's message, one text each. */
	QStringList							m_notes;
	/*! False after a readResults() that found no output directory. */
	bool								m_outputDirectoryKnown = true;

private:
	/*! Reads one series and appends it when the file exists and holds time points. */
	void readSeries(VlrReportOutputData & record);
};

#endif // VlrReportOutputHelperH
