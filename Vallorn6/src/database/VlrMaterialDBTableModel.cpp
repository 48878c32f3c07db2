/*
 * Presents the two material lists of the settings as one read-only table. A row number is turned
 * into an entry by entry(), and data() answers from that entry: texts for display, raw values
 * under Qt::UserRole for sorting and lookups. Capability pixmaps and the set of used rows are kept
 * here by row number, so they must be rebuilt whenever a list changes. refresh() does this inside
 * one model reset, since changes to the settings lists reach the model by no signal of their own.
 */
#include "VlrMaterialDBTableModel.h"

#include <Wendle_DisplayUnit.h>

#include <algorithm>
#include <cmath>

#include <QColor>
#include <QFont>
#include <QPainter>

#include <KOR_Exception.h>
#include <KOR_MultiLanguageString.h>

#include <VALLORN_Project.h>

#include "VlrMaterialCategoryText.h"
#include "VlrMaterialDBEntry.h"
#include "VlrProjectHandler.h"
#include "VlrSettings.h"
#include "VlrSimilarityShading.h"

namespace {

// One key for each value of the Columns enum, in its order. The widget stores column widths under
// these keys, so a changed key loses the stored width.
const char * const COLUMN_KEYS[VlrMaterialDBTableModel::NUM_Col] = {
	"Col_ID", "Col_Parametrization", "Col_Name", "Col_Category", "Col_Producer", "Col_ProductID", "Col_Cet",
	"Col_LambdaDesign", "Col_Mew", "Col_W80", "Col_WSat", "Col_Aw", "Col_FilePath"
};

// Names without the surrounding "${" and "}": placeholderPath() adds these, while
// updateUsedMaterials() compares the bare names with those in the project's references.
const char * const PLACEHOLDER_DB = "Material Database";
const char * const PLACEHOLDER_USER_DB = "User Material Database";

/*! The base parameter and how a numeric column shows it. */
struct NumericColumn {
	// True reads the index from the storage parameters, false from the transport parameters.
	bool	storage;
	int		index;
	// Turns the base value into the unit of the header: a moisture content of 0.05 m³/m³ times
	// 1000 shows as 50.0 kg/m³.
	double	factor;
	int		decimals;
};

// Leaves c unset when it returns false, so c may be read only after true. The enum names don't
// always tell the quantity: Col_ProductID reads the density.
bool numericColumn(int column, NumericColumn & c) {
	switch (column) {
		case VlrMaterialDBTableModel::Col_ProductID:	c = { true, MM::Material::MP_RHO, 1, 1 }; return true;
		case VlrMaterialDBTableModel::Col_Cet:			c = { true, MM::Material::MP_CE, 1, 1 }; return true;
		case VlrMaterialDBTableModel::Col_Mew:			c = { false, MM::Material::MP_MEW, 1, 1 }; return true;
		case VlrMaterialDBTableModel::Col_W80:			c = { true, MM::Material::MP_THETA_80, 1000, 1 }; return true;
		case VlrMaterialDBTableModel::Col_WSat:			c = { true, MM::Material::MP_THETA_EFF, 1000, 1 }; return true;
		case VlrMaterialDBTableModel::Col_Aw:			c = { false, MM::Material::MP_AW, 1, 3 }; return true;
		// Display text for this column is built separately from two values; this entry supplies
		// the number that sorting uses.
		case VlrMaterialDBTableModel::Col_LambdaDesign:	c = { false, MM::Material::MP_LAMBDA, 1, 3 }; return true;
		default: return false;
	}
}

const KOR::Parameter & parameter(const MM::Material & m, const NumericColumn & c) {
	return c.storage ? m.m_paraStorage[c.index] : m.m_paraTransport[c.index];
}

QString lambdaText(const KOR::Parameter & p) {
	// An empty name marks a parameter the material lacks; with one value present the cell reads
	// like "0.040/---".
	return p.m_name.empty() ? QString("---") : QString("%L1").arg(p.m_value, 0, 'f', 3);
}

} // namespace


int similarityFlags(const double reference[MM::NUM_SP]) {
	int flags = 0;
	// A value of 0 or -1 sets no bit. Density 1800 and conductivity 0.5 alone give 2 | 4 = 6.
	for (int i = 0; i < MM::NUM_SP; ++i)
		if (reference[i] > 0)
			flags |= 2 << i;
	return flags;
}


VlrMaterialDBTableModel::VlrMaterialDBTableModel(QObject * parent) : QAbstractTableModel(parent) {
	std::fill(m_similarityReference, m_similarityReference + MM::NUM_SP, -1.0);
}


int VlrMaterialDBTableModel::rowCount(const QModelIndex & parent) const {
	if (parent.isValid())
		return 0;
	const VlrSettings & s = VlrSettings::instance();
	return int(s.m_materialDB.size() + s.m_userMaterialDB.size());
}


int VlrMaterialDBTableModel::columnCount(const QModelIndex & parent) const {
	return parent.isValid() ? 0 : NUM_Col;
}


// The pointer leads into a list of the settings and becomes invalid when that list grows or
// shrinks. With 500 built-in entries, row 502 is user entry 2.
const VlrMaterialDBEntry * VlrMaterialDBTableModel::entry(int row) {
	const VlrSettings & s = VlrSettings::instance();
	if (row < 0)
		return nullptr;
	const std::size_t r = std::size_t(row);
	if (r < s.m_materialDB.size())
		return &s.m_materialDB[r];
	// The row is at least the built-in count here, so the unsigned subtraction cannot wrap around.
	if (r - s.m_materialDB.size() < s.m_userMaterialDB.size())
		return &s.m_userMaterialDB[r - s.m_materialDB.size()];
	return nullptr;
}


bool VlrMaterialDBTableModel::isUserRow(int row) {
	return row >= int(VlrSettings::instance().m_materialDB.size());
}


QString VlrMaterialDBTableModel::placeholderPath(const VlrMaterialDBEntry & entry, bool user) {
	const VlrSettings & s = VlrSettings::instance();
	// A directory that is not set counts as an empty path. Callers that need the placeholder form
	// must test the result for a leading "${", as materialReference() does.
	const auto it = s.m_directories.find(user ? VlrSettings::DT_UserMaterialDB : VlrSettings::DT_MaterialDB);
	const QString dir = it == s.m_directories.end() ? QString() : it->second;
	try {
		const KOR::Path rel = entry.m_material.m_filename.relativePath(KOR::Path(dir.toStdString()));
		if (!rel.isAbsolute())
			return QString::fromStdString((KOR::Path(std::string("${") + (user ? PLACEHOLDER_USER_DB : PLACEHOLDER_DB) + "}") / rel).str());
	}
	catch (KOR::Exception &) {
		// no relative form: the absolute path
	}
	return entry.filePath();
}


QString VlrMaterialDBTableModel::textInLanguage(const KOR::MultiLanguageString & text, const std::string & language) {
	const std::string lang = text.hasLanguage(language) ? language : std::string("en");
	return QString::fromStdString(text.string(lang, true));
}


QString VlrMaterialDBTableModel::columnKeyName(int column) {
	return column >= 0 && column < NUM_Col ? QString(COLUMN_KEYS[column]) : QString();
}


QString VlrMaterialDBTableModel::categoryDescription(int categoryId) {
	return materialCategoryDescription(categoryId);
}


int VlrMaterialDBTableModel::shadingFactor(double distance, double maxDistance) {
	return similarityShadingFactor(distance, maxDistance);
}


QVariant VlrMaterialDBTableModel::data(const QModelIndex & index, int role) const {
	const VlrMaterialDBEntry * e = index.isValid() ? entry(index.row()) : nullptr;
	if (e == nullptr)
		return QVariant();
	const MM::Material & m = e->m_material;
	const MM::MaterialIdentification & ident = m.m_identification;
	const int col = index.column();
	NumericColumn nc;
	switch (role) {
		case Qt::DisplayRole:
			switch (col) {
				case Col_ID: return QString("%1").arg(m.m_id);
				case Col_Name: {
					QString name = textInLanguage(ident.m_name, m_language);
					if (ident.m_useInstead > 0)
						name += tr(" - replaced by material with ID %1").arg(ident.m_useInstead);
					else if (ident.m_useInstead == -1)
						name += tr(" - removed");
					return name;
				}
				case Col_Category: return QString("%1").arg(categoryDescription(ident.m_category.m_first));
				case Col_Producer: return textInLanguage(ident.m_producer, m_language);
				case Col_LambdaDesign:
					return lambdaText(m.m_paraTransport[MM::Material::MP_LAMBDA]) + "/" +
						   lambdaText(m.m_paraTransport[MM::Material::MP_LAMBDA_DESIGN]);
				// the file as it is on this computer; the placeholder form is in the tool tip
				case Col_FilePath: return e->filePath();
				default:
					if (numericColumn(col, nc)) {
						const KOR::Parameter & p = parameter(m, nc);
						if (p.m_name.empty())
							return QString();
						return QString("%L1").arg(p.m_value * nc.factor, 0, 'f', nc.decimals);
					}
					return QVariant();
			}
		case Qt::ToolTipRole:
			if (col == Col_FilePath)
				return tr("Referenced in projects as %1").arg(placeholderPath(*e, isUserRow(index.row())));
			return QVariant();
		case Qt::DecorationRole:
			// The pixmaps are built by a separate call; until then, or for rows added since, the
			// cell stays without one.
			if (col == Col_Parametrization && index.row() < m_capabilityPixmaps.size())
				return m_capabilityPixmaps[index.row()];
			return QVariant();
		case Qt::FontRole:
			// Use in the project comes first: a removed material that the project references
			// appears bold, not struck through.
			if (m_usedRows.contains(index.row())) {
				QFont f;
				f.setBold(true);
				return f;
			}
			if (ident.m_useInstead == -1) {
				QFont f;
				f.setStrikeOut(true);
				return f;
			}
			return QVariant();
		case Qt::TextAlignmentRole:
			if (col == Col_Name || col == Col_Category || col == Col_Producer || col == Col_FilePath)
				return QVariant();
			return int(Qt::AlignRight);
		case Qt::BackgroundRole: {
			if (!similarityActive())
				return QVariant();
			// A factor of 100 leaves the pale green as it is and larger ones fade it, so closer
			// materials look greener. A failed comparison returns the unfaded colour.
			QColor c("palegreen");
			try {
				const double d = MM::materialSimilarity(m, m_similarityReference, unsigned(m_similarityFlags));
				return c.lighter(shadingFactor(d, m_maxSimilarityDistance));
			}
			catch (std::exception &) {
				return c;
			}
		}
		case Qt::ForegroundRole:
			if (ident.m_useInstead == -1 || ident.m_useInstead > 0)
				return QColor(Qt::gray);
			return QVariant();
		// Values for code rather than for the reader: the proxy sorts by the numbers and filters
		// by the three category ids, and the widget finds its files through the placeholder path.
		case Qt::UserRole:
			switch (col) {
				case Col_ID: return m.m_id;
				case Col_Parametrization: return m.capabilities();
				case Col_Name: return QString::fromStdString(ident.m_name.string(m_language, true));
				case Col_Category: return ident.m_category.m_first;
				case Col_Producer: return QString::fromStdString(ident.m_producer.string(m_language, true));
				case Col_FilePath: return placeholderPath(*e, isUserRow(index.row()));
				default:
					if (numericColumn(col, nc))
						return parameter(m, nc).m_value;
					return QVariant();
			}
		case Qt::UserRole + 1:
			return col == Col_Category ? QVariant(ident.m_category.m_second) : QVariant();
		case Qt::UserRole + 2:
			return col == Col_Category ? QVariant(ident.m_category.m_third) : QVariant();
		default:
			return QVariant();
	}
}


QString VlrMaterialDBTableModel::unitHeader(const QString & name, const char * unitName) {
	return QString("%1 [%2]").arg(name, Wendle::displayUnit(QString::fromLatin1(unitName)));
}


QVariant VlrMaterialDBTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
		return QVariant();
	switch (section) {
		case Col_ID: return tr("ID");
		case Col_Name: return tr("Name");
		case Col_Category: return tr("Category");
		case Col_Producer: return tr("Producer");
		// units as a reader writes them (files keep their unit names)
		case Col_ProductID: return unitHeader(tr("Rho"), "kg/m3");
		case Col_Cet: return unitHeader(tr("cp"), "J/kgK");
		case Col_LambdaDesign: return unitHeader(tr("Lambda"), "W/mK");
		case Col_Mew: return unitHeader(QString::fromUtf8("\u00b5"), "---");
		case Col_W80: return unitHeader(tr("W80"), "kg/m3");
		case Col_WSat: return unitHeader(tr("WSat"), "kg/m3");
		case Col_Aw: return unitHeader(tr("Aw"), "kg/m2s05");
		case Col_FilePath: return tr("Material file path");
		default: return QVariant();
	}
}


void VlrMaterialDBTableModel::setLanguage(const std::string & language) {
	beginResetModel();
	m_language = language;
	endResetModel();
}


// No redraw starts here: the widget gives the proxy the same values, whose model reset makes the
// view ask for the colours again.
void VlrMaterialDBTableModel::setSimilarityReference(const double reference[MM::NUM_SP], double maxDistance) {
	std::copy(reference, reference + MM::NUM_SP, m_similarityReference);
	m_maxSimilarityDistance = maxDistance;
	m_similarityFlags = similarityFlags(reference);
}


void VlrMaterialDBTableModel::updateCapabilityPixmaps(int width, int height) {
	m_capabilityPixmaps.clear();
	const int rows = rowCount();
	for (int r = 0; r < rows; ++r) {
		// A pixmap of zero width or height is null and cannot be painted on, hence at least one
		// pixel each way.
		QPixmap pm(std::max(1, width), std::max(1, height));
		pm.fill(QColor(255, 255, 255, 0));
		QPainter p(&pm);
		p.setPen(Qt::NoPen);
		const int caps = entry(r)->m_material.capabilities();
		// Each bar has a fixed place of 6 pixels, so a missing capability leaves a gap: thermal
		// with vapour paints 0 to 5 and 12 to 17.
		const struct { int bit; int x; const char * colour; } bars[] = {
			{ MM::Material::CAP_THERMAL, 0, "#e00000" }, { MM::Material::CAP_LIQUID, 6, "#0000d5" },
			{ MM::Material::CAP_VAPOR, 12, "#5e8deb" }, { MM::Material::CAP_AIR, 18, "#aecccc" }
		};
		for (const auto & b : bars)
			if (caps & b.bit)
				p.fillRect(QRect(b.x, 0, 6, height), QColor(b.colour));
		p.end();
		m_capabilityPixmaps.append(pm);
	}
}


void VlrMaterialDBTableModel::updateUsedMaterials() {
	m_usedRows.clear();
	VlrProjectHandler & h = VlrProjectHandler::instance();
	if (!h.isValid())
		return;
	const VlrSettings & s = VlrSettings::instance();
	const int n = int(s.m_materialDB.size());
	for (const VALLORN::MaterialReference & ref : h.project().materials.m_materialReferences) {
		std::string fileName;
		try {
			fileName = ref.m_filePath.filename().str();
		}
		catch (KOR::Exception &) {
			continue;
		}
		const std::string placeholder = ref.m_filePath.placeholderName();
		const bool user = placeholder == PLACEHOLDER_USER_DB;
		if (!user && placeholder != PLACEHOLDER_DB)
			continue;
		const std::vector<VlrMaterialDBEntry> & list = user ? s.m_userMaterialDB : s.m_materialDB;
		for (std::size_t i = 0; i < list.size(); ++i) {
			try {
				// Only the file name is compared, not the folders between it and the database
				// directory. The first match is taken.
				if (list[i].m_material.m_filename.filename().str() == fileName) {
					m_usedRows.insert((user ? n : 0) + int(i));
					break;
				}
			}
			catch (KOR::Exception &) {}
		}
	}
}


void VlrMaterialDBTableModel::refresh(int pixmapWidth, int pixmapHeight) {
	// The settings list has already changed when this is called; both row-based caches must match
	// it before the reset ends and the views read again.
	beginResetModel();
	updateCapabilityPixmaps(pixmapWidth, pixmapHeight);
	updateUsedMaterials();
	endResetModel();
}


void VlrMaterialDBTableModel::markUsedMaterial(int row) {
	m_usedRows.insert(row);
	// Takes a source row; the signal covers all columns, since the bold font applies to the whole
	// row.
	emit dataChanged(index(row, 0), index(row, NUM_Col - 1));
}
