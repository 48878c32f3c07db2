/*
 * Collects the material data as semicolon-separated text and saves it under a name the user types
 * or picks. The caller hands in the entries with setMaterialList() and calls exportList() itself,
 * since accepting the dialog only closes it. exportList() has csvText() build the whole text in
 * memory before the first byte is written. The entries are kept as plain pointers and read only
 * then, so they must still be alive at that moment.
 */
#include "VlrMaterialListExportDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSaveFile>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

#include <Wendle_QtCompat.h>

#include "VlrMaterialDBEntry.h"
#include "VlrSettings.h"

namespace {

/*! A text field: between double quotes, quotes inside doubled. */
QString quoted(const std::string & text) {
	// Doubling keeps a quote inside the text from ending the field: a"b is written as "a""b".
	return "\"" + QString::fromStdString(text).replace("\"", "\"\"") + "\"";
}

} // namespace


VlrMaterialListExportDialog::VlrMaterialListExportDialog(QWidget * parent) : QDialog(parent) {
	setObjectName("VlrMaterialListExportDialog");
	setWindowTitle(tr("Export ov visible materials"));
	resize(400, 300);
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->addWidget(new QLabel(tr("Name of the export file (*.csv)"), this));
	QHBoxLayout * row = new QHBoxLayout;
	lineEdit = new QLineEdit(this);
	lineEdit->setObjectName("lineEdit");
	toolButton = new QToolButton(this);
	toolButton->setObjectName("toolButton");
	toolButton->setText("...");
	row->addWidget(lineEdit);
	row->addWidget(toolButton);
	lay->addLayout(row);
	QGroupBox * group = new QGroupBox(tr("Parameter for export"), this);
	QVBoxLayout * groupLayout = new QVBoxLayout(group);
	QCheckBox * base = new QCheckBox(tr("Base parameter"), group);
	base->setChecked(true);
	base->setEnabled(false);
	groupLayout->addWidget(base);
	lay->addWidget(group);
	lay->addStretch(1);
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
	buttons->setObjectName("buttonBox");
	lay->addWidget(buttons);
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	// Links on_toolButton_clicked() by the object name "toolButton", so the button has to exist
	// and carry that name before this call.
	QMetaObject::connectSlotsByName(this);
}


void VlrMaterialListExportDialog::setMaterialList(const std::vector<const VlrMaterialDBEntry *> & materials) {
	m_materials = materials;
}


void VlrMaterialListExportDialog::on_toolButton_clicked() {
	const QFileDialog::Options opts = VlrSettings::instance().m_dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog
																					  : QFileDialog::Options();
	lineEdit->setText(QFileDialog::getSaveFileName(nullptr, tr("Save File"), "MaterialDB.csv", tr("Material List (*.csv)"), nullptr, opts));
}


QByteArray VlrMaterialListExportDialog::csvText() const {
	QByteArray bytes;
	QTextStream out(&bytes, QIODevice::WriteOnly);
	Wendle::setUtf8(out);
	const QString titles[] = {
		tr("MaterialID"), tr("AquisitionID"), tr("BaseName"), tr("Name"), tr("Laboratory"), tr("Producer"), tr("Product ID"),
		tr("Comments"), tr("First category"), tr("Density"), tr("HeatCapacity"), tr("Lambda"), tr("Mew"), tr("Aw"),
		tr("Kleff"), tr("Theta80"), tr("ThetaPor"), tr("ThetaEff"), tr("sd value")
	};
	// The titles and the fields of each row below must stay the same in number and order.
	const int n = int(sizeof(titles) / sizeof(titles[0]));
	for (int i = 0; i < n; ++i)
		out << titles[i] << (i + 1 < n ? ";" : "\n");
	const std::string lang = VlrSettings::instance().m_langId.toStdString();
	for (const VlrMaterialDBEntry * e : m_materials) {
		const MM::Material & m = e->m_material;
		const MM::MaterialIdentification & id = m.m_identification;
		const auto storage = [&m](int p) { return m.m_paraStorage[p].m_value; };
		const auto transport = [&m](int p) { return m.m_paraTransport[p].m_value; };
		// A parameter without a name counts as not given and becomes a single space, so the
		// columns after it keep their place. The end is passed in because the last column closes
		// the line.
		const auto optional = [&out](const KOR::Parameter & p, const char * end) {
			if (p.m_name.empty())
				out << " " << end;
			else
				out << p.m_value << end;
		};
		QString baseName = QFileInfo(e->filePath()).completeBaseName();
		// Keeps the part before the first underscore: Brick_12.m6 gives Brick_12 and then Brick. A
		// name without underscore is kept whole.
		baseName = baseName.left(baseName.indexOf('_') < 0 ? baseName.size() : baseName.indexOf('_'));
		// In the comments semicolons also become colons, which helps readers that split at every
		// semicolon without minding quotes.
		out << unsigned(m.m_id) << ";" << id.m_aquisitionID << ";" << baseName << ";"
			<< quoted(id.m_name.string(lang)) << ";" << quoted(id.m_laboratory.string(lang)) << ";"
			<< quoted(id.m_producer.string(lang)) << ";" << quoted(id.m_productID.string(lang)) << ";"
			<< quoted(QString::fromStdString(id.m_comments.string(lang)).replace(';', ':').toStdString()) << ";"
			<< quint32(id.m_category.m_first - 1) << ";"
			<< storage(MM::Material::MP_RHO) << ";" << storage(MM::Material::MP_CE) << ";"
			<< transport(MM::Material::MP_LAMBDA) << ";" << transport(MM::Material::MP_MEW) << ";"
			<< transport(MM::Material::MP_AW) << ";";
		optional(m.m_paraTransport[MM::Material::MP_KLEFF], ";");
		out << storage(MM::Material::MP_THETA_80) << ";";
		optional(m.m_paraStorage[MM::Material::MP_THETA_POR], ";");
		out << storage(MM::Material::MP_THETA_EFF) << ";";
		optional(m.m_paraTransport[MM::Material::MP_SD], "\n");
	}
	// The stream buffers its output; without the flush the returned bytes could lack the end of
	// the list.
	out.flush();
	return bytes;
}


bool VlrMaterialListExportDialog::exportList() {
	const QString fileName = lineEdit->text();
	if (fileName.isEmpty())
		return false;
	// QSaveFile writes to a temporary file and puts it in place of the target in commit().
	// Returning without commit() discards the temporary file.
	QSaveFile file(fileName);
	if (!file.open(QIODevice::WriteOnly)) {
		QMessageBox::critical(nullptr, tr("Cannot open file"), tr("file '%1' is not valid.").arg(fileName));
		return false;
	}
	const QByteArray text = csvText();
	// the old file is replaced only when the whole list reached the disk
	if (file.write(text) != text.size() || !file.commit()) {
		QMessageBox::critical(nullptr, tr("Cannot write file"), tr("Error writing file '%1': %2").arg(fileName, file.errorString()));
		return false;
	}
	return true;
}
