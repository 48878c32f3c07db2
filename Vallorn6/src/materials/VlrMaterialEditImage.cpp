/*	The image preview of the material edit widget's extended identification page. */
#include "VlrMaterialEditWidget.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>


// Clears the old preview first, then shows the picture or a text telling why there is none.
void VlrMaterialEditWidget::updateImagePreview() {
	const QString text = m_lineEditMaterialImage->text().trimmed();
	m_labelMaterialImagePreview->clear();
	if (text.isEmpty()) {
		m_labelMaterialImagePreview->setText(tr("No image"));
		return;
	}
	QString path = text;
	const QString materialFile = QString::fromStdString(m_material.m_filename.str());
	// A relative path counts from the folder of the material file: "img/a.png" for "/db/brick.m6"
	// gives "/db/img/a.png". Without a material file it counts from the working directory.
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
