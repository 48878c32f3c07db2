/*
 * Shows the series of a climate data loader as an editable table of ten columns: column 0 is the
 * time, and column c from 1 to 9 is m_data[c - 1]. The model works through a pointer, so edits,
 * row removal and pasting change the loader's data directly, and code that changes them elsewhere
 * must call update(). Without time points the table has a fixed length of one year in hours and
 * generates its times. Edits and pasting run checkData() before the views are told.
 */
#include "ZelmGUI_ClimateDataTableModel.h"

#include <QColor>

#include "KOR_Time.h"
#include "KOR_UnitList.h"
#include "Wendle_Locale.h"

#include "ZelmGUI_Settings.h"
#include "Wendle_DisplayUnit.h"

namespace ZELMGUI {

namespace {

typedef ZELM::ClimateDataLoader Loader;

const QColor LIGHT_GREY(224, 224, 224);
const QColor DARK_GREY(80, 80, 80);

/*! Plausible range of table column 1 to 9. */
const double RANGES[9][2] = {
	{-100, 100}, {0, 100}, {0, 1500}, {0, 1500}, {0, 360}, {0, 120}, {0, 1500}, {0, 200000}, {0, 10000}
};

} // namespace


ClimateDataTableModel::ClimateDataTableModel(QObject * parent) :
	QAbstractTableModel(parent),
	m_timeUnit("h")
{
	// display names and units; the file's quantity names stay in the files
	const auto header = [](const QString & name, const char * unit) {
		return name + " [" + Wendle::displayUnit(unit) + "]";
	};
	m_headers << tr("Date/Time") << header(tr("Temperature"), "C") << header(tr("Relative humidity"), "%")
			  << header(tr("Direct normal radiation"), "W/m2") << header(tr("Diffuse horizontal radiation"), "W/m2")
			  << header(tr("Wind direction"), "Deg") << header(tr("Wind speed"), "m/s")
			  << header(tr("Long-wave counter radiation"), "W/m2")
			  << header(tr("Air pressure"), "Pa") << header(tr("Rain"), "l/m2h");
	// Untranslated counterparts for FileHeaderRole, in the same order as m_headers. The first
	// entry is a placeholder that keeps the indices equal, since headerData returns m_headers[0]
	// for the time column.
	m_fileHeaders << QString() << "Temperature [C]" << "RelativeHumidity [%]"
				  << "DirectRadiationNormal [W/m2]" << "DiffuseRadiationHorizontal [W/m2]"
				  << "WindDirection [Deg]" << "WindVelocity [m/s]" << "LongWaveCounterRadiation [W/m2]"
				  << "AirPressure [Pa]" << "Rain [l/m2h]";
}


void ClimateDataTableModel::setClimateDataLoader(ZELM::ClimateDataLoader * loader) {
	beginResetModel();
	m_climateDataLoader = loader;
	endResetModel();
}


void ClimateDataTableModel::update() {
	beginResetModel();
	endResetModel();
}


// The unit is used only for relative times; with dateTime set, the former m_timeUnit stays. The
// stored time points are not touched, as they are kept in seconds.
void ClimateDataTableModel::setTimeColumnType(bool dateTime, const QString & unit) {
	beginResetModel();
	if (dateTime) {
		m_headers[0] = tr("Date/Time");
		m_dateTime = true;
	}
	else {
		m_headers[0] = tr("Time [%1]").arg(unit);
		m_timeUnit = KOR::Unit(unit.toStdString());
		m_dateTime = false;
	}
	endResetModel();
}


// A start year of 0 counts as not given and is replaced by 2007, which has no 29 February.
int ClimateDataTableModel::startYear() const {
	return (m_climateDataLoader && m_climateDataLoader->m_startYear != 0) ? m_climateDataLoader->m_startYear : 2007;
}


int ClimateDataTableModel::rowCount(const QModelIndex & parent) const {
	if (parent.isValid() || m_climateDataLoader == nullptr)
		return 0;
	if (m_climateDataLoader->m_dataTimePoints.empty())
		return static_cast<int>(Loader::HOURS_PER_YEAR);
	return static_cast<int>(m_climateDataLoader->m_dataTimePoints.size());
}


int ClimateDataTableModel::columnCount(const QModelIndex & parent) const {
	return parent.isValid() ? 0 : 10;
}


QString ClimateDataTableModel::timeText(int row) const {
	const std::vector<double> & tp = m_climateDataLoader->m_dataTimePoints;
	if (tp.empty()) {
		if (!m_dateTime)
			return QString::number(row + 1);
		// Each row stands for the end of its hour: row 0 gives 3600 s, that is 01:00 on 1 January,
		// and row 23 gives 86400 s, midnight at the start of 2 January.
		KOR::Time t(startYear(), row * 3600.0 + 3600.0);
		return QString::fromStdString(t.toDateTimeFormat('.'));
	}
	double seconds = tp[static_cast<std::size_t>(row)];
	if (m_dateTime)
		return QString::fromStdString(KOR::Time(startYear(), seconds).toDateTimeFormat('.'));
	double v = seconds;
	KOR::UnitList::instance().convert(KOR::Unit("s"), m_timeUnit, v);
	return QString("%L1").arg(v, 0, 'g', QLocale::FloatingPointShortest);
}


QVariant ClimateDataTableModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid() || m_climateDataLoader == nullptr)
		return QVariant();
	const int row = index.row();
	const int col = index.column();
	// never read past the data (the loader's readers keep the lengths equal)
	if (row >= static_cast<int>(m_climateDataLoader->m_data[0].size()) && col != 0)
		return QVariant();
	const std::vector<double> & tp = m_climateDataLoader->m_dataTimePoints;

	if (col == 0) {
		switch (role) {
			case Qt::DisplayRole:
			case Qt::EditRole:
				return timeText(row);
			case Qt::TextAlignmentRole:
				return m_dateTime ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
			case Qt::BackgroundRole:
				return tp.empty() ? QVariant(LIGHT_GREY) : QVariant();
			case Qt::ForegroundRole:
				// Marks a time point that lies before the one above it: 7200 followed by 3600
				// colours the second cell, while equal neighbours pass.
				if (!tp.empty() && row > 0 && tp[std::size_t(row) - 1] > tp[std::size_t(row)])
					return tableErrorColor();
				return QVariant();
			default:
				return QVariant();
		}
	}

	const std::vector<double> & series = m_climateDataLoader->m_data[static_cast<std::size_t>(col - 1)];
	if (row >= static_cast<int>(series.size()))
		return QVariant();
	const double v = series[static_cast<std::size_t>(row)];
	const bool missing = (v == Loader::MISSING_VALUE);
	switch (role) {
		case Qt::DisplayRole:
			return missing ? QString("---") : Wendle::Locale().toString(v, 'f', 2);
		case Qt::EditRole:
			return missing ? QString("0") : Wendle::Locale().toString(v, 'g', 6);
		case Qt::TextAlignmentRole:
			return int(Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVCenter);
		case Qt::ForegroundRole:
			if (missing)
				return LIGHT_GREY;
			// The bounds themselves are allowed: a humidity of 100 stays plain, 100.5 is marked.
			// This only colours the cell; setData stores such values too. Missing values are
			// handled above, so their marker is not judged by the range.
			if (v < RANGES[col - 1][0] || v > RANGES[col - 1][1])
				return tableErrorColor();
			return QVariant();
		default:
			return QVariant();
	}
}


QVariant ClimateDataTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (m_climateDataLoader == nullptr)
		return QVariant();
	if (orientation == Qt::Vertical)
		return role == Qt::DisplayRole ? QVariant(QString("%1").arg(section)) : QVariant();
	if (section < 0 || section >= 10)
		return QVariant();
	switch (role) {
		case Qt::DisplayRole:
			return m_headers[section];
		case FileHeaderRole:
			return section == 0 ? m_headers[0] : m_fileHeaders[section];
		case Qt::ToolTipRole: {
			if (section == 0)
				return QVariant();
			const std::size_t q = std::size_t(section) - 1;
			// A status of 0 or one with the lowest bit set gives no tooltip. The bit of value 4 is
			// tested next, so a status of 6 reports the invalid value and a status of 2 the
			// missing one. The indices count from 0, hence the + 1 in the texts.
			int status = m_climateDataLoader->m_quantityFlags[q];
			if (status == 0 || (status & 1))
				return QVariant();
			if (status & 4)
				return tr("Invalid value found in row #%1").arg(m_climateDataLoader->m_firstProblemIndex[q].second + 1);
			return tr("A value is missing in row #%1").arg(m_climateDataLoader->m_firstProblemIndex[q].first + 1);
		}
		case Qt::ForegroundRole: {
			if (section == 0)
				return m_climateDataLoader->checkTimePoints() ? QVariant() : QVariant(tableErrorColor());
			int status = m_climateDataLoader->m_quantityFlags[std::size_t(section) - 1];
			if (status == 0)
				return QVariant();
			return (status & 1) ? DARK_GREY : tableErrorColor();
		}
		default:
			return QVariant();
	}
}


Qt::ItemFlags ClimateDataTableModel::flags(const QModelIndex & index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	// Generated times cannot be edited, because there is no stored time point that setData could
	// write to.
	if (index.column() == 0 && (m_climateDataLoader == nullptr || m_climateDataLoader->m_dataTimePoints.empty()))
		return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
	return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}


// The user's locale is tried first and so decides the meaning of a text that both would accept;
// the C locale then takes numbers with a decimal point. On false the number must not be used.
bool ClimateDataTableModel::readNumber(const QVariant & value, double & number) {
	bool ok = false;
	QString text = value.toString();
	number = Wendle::Locale().toDouble(text, &ok);
	if (!ok)
		number = QLocale::c().toDouble(text.trimmed(), &ok);
	return ok;
}


bool ClimateDataTableModel::setData(const QModelIndex & index, const QVariant & value, int role) {
	if (!index.isValid() || m_climateDataLoader == nullptr)
		return false;
	const std::size_t row = static_cast<std::size_t>(index.row());
	if (index.column() == 0) {
		std::vector<double> & tp = m_climateDataLoader->m_dataTimePoints;
		if (tp.empty() || row >= tp.size())
			return false;
		if (m_dateTime) {
			KOR::Time t = KOR::Time::fromDateTimeFormat(value.toString().toStdString());
			if (!t.isValid())
				return false;
			// Stored as seconds since the start of the start year: 01:00 on 2 January of that year
			// becomes 90000.
			tp[row] = KOR::Time(startYear(), 0).secondsUntil(t);
		}
		else {
			double v;
			if (!readNumber(value, v))
				return false;
			KOR::UnitList::instance().convert(m_timeUnit, KOR::Unit("s"), v);
			tp[row] = v;
		}
		m_climateDataLoader->checkData();
		emit dataChanged(index, index);
		return true;
	}
	if (role != Qt::EditRole)
		return false;
	double v;
	if (!readNumber(value, v))
		return false;
	std::vector<double> & series = m_climateDataLoader->m_data[std::size_t(index.column()) - 1];
	if (row >= series.size())
		return false;
	series[row] = v;
	// The check runs before the signals, because views may ask for the flags as soon as they are
	// told. The header is announced too, since one changed cell can alter the colour and tooltip
	// of its whole column.
	m_climateDataLoader->checkData();
	emit dataChanged(index, index);
	emit headerDataChanged(Qt::Horizontal, index.column(), index.column());
	return true;
}


bool ClimateDataTableModel::removeRows(int row, int count, const QModelIndex & parent) {
	if (m_climateDataLoader == nullptr || count <= 0 || row < 0 || row + count > rowCount(parent))
		return false;
	// Qt expects the last row inclusive, while erase takes an exclusive end: row 2 with count 3
	// announces rows 2 to 4 and erases up to index 5.
	beginRemoveRows(parent, row, row + count - 1);
	std::vector<double> & tp = m_climateDataLoader->m_dataTimePoints;
	if (!tp.empty())
		tp.erase(tp.begin() + row, tp.begin() + row + count);
	for (std::vector<double> & s : m_climateDataLoader->m_data)
		if (static_cast<int>(s.size()) >= row + count)
			s.erase(s.begin() + row, s.begin() + row + count);
	endRemoveRows();
	return true;
}


// A paste that includes the time column can lengthen the table; one that starts further right
// overwrites existing rows and drops those beyond the end. Times are taken as seconds, without
// conversion.
void ClimateDataTableModel::copyFromMatrix(int startRow, int startColumn, const KOR::matrix<double> & values) {
	if (m_climateDataLoader == nullptr || startRow < 0 || startColumn < 0)
		return;
	beginResetModel();
	std::array<std::vector<double>, Loader::NUM_CQ> series = m_climateDataLoader->m_data;
	std::vector<double> times = m_climateDataLoader->m_dataTimePoints;
	const std::size_t r0 = std::size_t(startRow);
	const std::size_t rows = values.rows();
	if (startColumn == 0) {
		if (r0 + rows >= times.size()) {
			// Times and series get the same new length, with gaps filled by the missing marker:
			// three rows pasted at row 4 of a table with five time points give seven rows.
			times.resize(r0 + rows, Loader::MISSING_VALUE);
			for (std::vector<double> & s : series)
				s.resize(r0 + rows, Loader::MISSING_VALUE);
		}
		for (std::size_t l = 0; l < rows; ++l)
			times[r0 + l] = values(unsigned(l), 0);
		m_climateDataLoader->m_dataTimePoints = times;
	}
	const std::size_t length = startColumn == 0 ? times.size() : series[0].size();
	for (unsigned int k = 0; k < values.cols(); ++k) {
		// Matrix column k lands in series startColumn + k - 1. With startColumn 0 the first column
		// yields -1, the time already copied above; columns past the last series are dropped.
		int target = startColumn + int(k) - 1;
		if (target < 0 || target >= Loader::NUM_CQ)
			continue;
		std::vector<double> & s = series[std::size_t(target)];
		for (std::size_t l = 0; l < rows && r0 + l < length && r0 + l < s.size(); ++l)
			s[r0 + l] = values(unsigned(l), k);
	}
	m_climateDataLoader->m_data = series;
	m_climateDataLoader->checkData();
	endResetModel();
}

} // namespace ZELMGUI
