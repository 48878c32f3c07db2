/*	The hourly climate data of one loader as an editable table. */
#ifndef ZelmGUI_ClimateDataTableModelH
#define ZelmGUI_ClimateDataTableModelH

#include <QAbstractTableModel>
#include <QStringList>

#include "KOR_Math.h"
#include "KOR_Unit.h"
#include "ZELM_ClimateDataLoader.h"

namespace ZELMGUI {

/*! One row per time point: a time column and the nine quantity columns of the loader.
	Missing values (-9999) show "---" in light grey, implausible values are red, headers
	of series with problems are red (grey when the series is not provided) with the first
	problem row as tool tip. Edits and pastes change the caller's loader, which re-checks
	its data after every change.
*/
class ClimateDataTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	explicit ClimateDataTableModel(QObject * parent);

	/*! The loader shown (not owned, null allowed), inside a model reset. */
	void setClimateDataLoader(ZELM::ClimateDataLoader * loader);
	/*! An empty model reset: views read everything again. */
	void update();
	const ZELM::ClimateDataLoader * climateDataLoader() const { return m_climateDataLoader; }
	KOR::Unit displayUnit() const { return m_timeUnit; }
	bool isDateTimeFormat() const { return m_dateTime; }
	/*! Time column as date-time text, or as number in the named time unit. */
	void setTimeColumnType(bool dateTime, const QString & unit);

	/*! Header role of a column's title as climate data files write it ("Temperature [C]"),
		used for copied blocks; the display role holds the title in display units.
	*/
	static const int FileHeaderRole = Qt::UserRole + 1;

	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;
	bool setData(const QModelIndex & index, const QVariant & value, int role = Qt::EditRole) override;
	bool removeRows(int row, int count, const QModelIndex & parent = QModelIndex()) override;

	/*! Writes a block of pasted values from (startRow, startColumn); with start column 0 the
		first matrix column holds the times in s, and the data are extended with -9999 where
		the block reaches past the end. Rows beyond the data end are dropped otherwise.
	*/
	void copyFromMatrix(int startRow, int startColumn, const KOR::matrix<double> & values);

	/*! Year of the loader's first value, 2007 when it gives 0. */
	int startYear() const;

private:
	/*! A number in the program's format or in plain C format; false when neither. */
	static bool readNumber(const QVariant & value, double & number);
	QString timeText(int row) const;

	ZELM::ClimateDataLoader *	m_climateDataLoader = nullptr;
	QStringList					m_headers;
	/*! The titles of the value columns as the files write them (first entry unused). */
	QStringList					m_fileHeaders;
	bool						m_dateTime = true;
	KOR::Unit					m_timeUnit;
};

} // namespace ZELMGUI

#endif // ZelmGUI_ClimateDataTableModelH
