/*	Report options of the program: stored beside the program settings. Only the storage is
	here yet; the report documents bring the options themselves.
*/
#ifndef VlrReportSettingsH
#define VlrReportSettingsH

#include <QString>

class QSettings;

/*! Report options kept with the program settings. */
class VlrReportSettings {
public:
	/*! Reads the report keys from the store. */
	void read(QSettings & settings);
	/*! Writes the report keys into the store. */
	void write(QSettings & settings) const;

	/*! Forgets the construction sketch settings (nothing to forget yet). */
	void clearSketchSettings() {}
	/*! Reads the construction sketch settings of a project (none yet). */
	void readSketch2D(const QString & filename) { (void)filename; }
	/*! Writes the construction sketch settings; records the path.
		\return true
	*/
	bool writeSketch2D(const QString & filename) { m_lastSketchFile = filename; return true; }

	/*! File name of the last writeSketch2D() call. */
	QString	m_lastSketchFile;
};

#endif // VlrReportSettingsH
