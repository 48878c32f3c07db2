/*	The extended identification page of the material edit widget: the material's image file
	with its preview.
*/
#include "VlrMaterialEditWidget.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>


void VlrMaterialEditWidget::setupExtendedIdentificationPage() {
	QWidget * page = new QWidget(m_tabWidget);
	page->setObjectName("tabExtendedIdentification");
	QVBoxLayout * pageLayout = new QVBoxLayout(page);
	QScrollArea * scroll = new QScrollArea(page);
	scroll->setObjectName("scrollAreaExtendedIdentification");
	scroll->setWidgetResizable(true);
	QWidget * contents = new QWidget(scroll);
	contents->setObjectName("scrollAreaWidgetContentsExtendedIdentification");
	QVBoxLayout * contentsLayout = new QVBoxLayout(contents);
	QGroupBox * product = new QGroupBox(tr("Product / Manufacturer"), contents);
	product->setObjectName("groupBoxProductManufacturer");
	QFormLayout * form = new QFormLayout(product);
	m_lineEditMaterialImage = new QLineEdit(product);
	m_lineEditMaterialImage->setObjectName("lineEditMaterialImage");
	m_labelMaterialImagePreview = new QLabel(tr("No image"), product);
	m_labelMaterialImagePreview->setObjectName("labelMaterialImagePreview");
	m_labelMaterialImagePreview->setMinimumSize(240, 140);
	m_labelMaterialImagePreview->setFrameShape(QFrame::StyledPanel);
	m_labelMaterialImagePreview->setAlignment(Qt::AlignCenter);
	form->addRow(tr("Image file:"), m_lineEditMaterialImage);
	form->addRow(QString(), m_labelMaterialImagePreview);
	contentsLayout->addWidget(product);
	contentsLayout->addStretch(1);
	scroll->setWidget(contents);
	pageLayout->addWidget(scroll);
	m_tabWidget->insertTab(1, page, tr("Extended identification"));
	connect(m_lineEditMaterialImage, &QLineEdit::editingFinished, this, &VlrMaterialEditWidget::updateImagePreview);
}


void VlrMaterialEditWidget::updateImagePreview() {
	const QString text = m_lineEditMaterialImage->text().trimmed();
	m_labelMaterialImagePreview->clear();
	if (text.isEmpty()) {
		m_labelMaterialImagePreview->setText(tr("No image"));
		return;
	}
	QString path = text;
	const QString materialFile = QString::fromStdString(m_material.m_filename.str());
	if (QFileInfo(text).isRelative() && !materialFile.isEmpty())
		path = QFileInfo(materialFile).absoluteDir().filePath(text);
	const QImage image(QFileInfo(path).absoluteFilePath());
	if (image.isNull()) {
		m_labelMaterialImagePreview->setText(tr("Image cannot be loaded"));
		return;
	}
	m_labelMaterialImagePreview->setPixmap(QPixmap::fromImage(image).scaled(m_labelMaterialImagePreview->size(),
		Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
