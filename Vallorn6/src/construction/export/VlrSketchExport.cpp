/*
 * Draws a sketch through a caller's paint function into the device of the chosen format and
 * delivers the result to a file or, with an empty file name, to the clipboard. write() checks
 * extent and dimension first, then derives the picture height from the extent's ratio. File output
 * is completed in memory before save() replaces the target, so an error while drawing does not
 * touch an existing file.
 */
#include "VlrSketchExport.h"

#include <cmath>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTemporaryFile>

#include <EmfPaintDevice.h>

namespace VlrSketchExport {

namespace {

QString tr(const char * text) {
	return QCoreApplication::translate("VlrConstructionSketchExportDialog", text);
}

bool save(const QString & fileName, const QByteArray & data, QString & errorText) {
	QSaveFile f(fileName);
	// The data reach the target name at commit(); a short write or a failed commit drops the
	// temporary file instead.
	if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
		f.cancelWriting();
		errorText = tr("Cannot write the file '%1'.").arg(QDir::toNativeSeparators(fileName));
		return false;
	}
	return true;
}

} // namespace


QString extension(Format format) {
	switch (format) {
		case F_PDF: return ".pdf";
		case F_SVG: return ".svg";
		case F_EMF: return ".emf";
		case F_PNG: break;
	}
	return ".png";
}


QString withoutExtension(const QString & fileName) {
	const QFileInfo fi(fileName);
	const QString name = fi.fileName();
	const int dot = name.lastIndexOf('.');
	// A name without a dot, or with its only dot in front as in ".sketch", has no extension to
	// cut. "a.b/pic.v2.png" becomes "a.b/pic.v2".
	if (dot <= 0)
		return fileName;
	const QString dir = fileName.left(fileName.size() - name.size());
	return dir + name.left(dot);
}


bool write(Format format, const QString & fileName, const QSizeF & extent, unsigned int d, const QString & title,
		   const Painter & paint, QString & errorText) {
	// The negated comparisons also catch NaN, which would pass a plain "<= 0" test.
	if (!(extent.width() > 0) || !(extent.height() > 0) || !std::isfinite(extent.width()) ||
		!std::isfinite(extent.height())) {
		errorText = tr("The sketch is empty: there is nothing to export.");
		return false;
	}
	if (d == 0) {
		errorText = tr("Dimension must be a valid pixel size > 0.");
		return false;
	}
	const double ratio = extent.height() / extent.width();
	const bool clipboard = fileName.isEmpty();
	switch (format) {
		case F_PDF: {
			if (clipboard) {
				errorText = tr("Cannot copy PDF to clipboard.");
				return false;
			}
			QBuffer buffer;
			buffer.open(QIODevice::WriteOnly);
			{
				// The inner scope ends the painter and then the writer, so that the document is
				// finished before the buffer is read.
				QPdfWriter pdf(&buffer);
				pdf.setTitle(title);
				// An extent of 4 x 3 has the ratio 0.75 and gives a page of 200 x 150 mm; a very
				// flat one still gets 1 mm of height.
				pdf.setPageSize(QPageSize(QSizeF(200, std::max(1, static_cast<int>(200 * ratio))),
										  QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
				pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
				pdf.setResolution(72);
				QPainter p(&pdf);
				paint(&p, QRectF(0, 0, pdf.width(), pdf.height()));
			}
			return save(fileName, buffer.data(), errorText);
		}
		case F_SVG: {
			const int h = std::max(1, static_cast<int>(d * ratio));
			QBuffer buffer;
			buffer.open(QIODevice::WriteOnly);
			QSvgGenerator svg;
			svg.setOutputDevice(&buffer);
			svg.setTitle(title);
			svg.setSize(QSize(static_cast<int>(d), h));
			svg.setViewBox(QRect(0, 0, static_cast<int>(d), h));
			{
				QPainter p(&svg);
				paint(&p, QRectF(0, 0, d, h));
			}
			if (clipboard) {
				QMimeData * mime = new QMimeData;
				mime->setData("image/svg+xml", buffer.data());
				QApplication::clipboard()->setMimeData(mime);
				return true;
			}
			return save(fileName, buffer.data(), errorText);
		}
		case F_EMF: {
			const QSize size(static_cast<int>(d), std::max(1, static_cast<int>(d * ratio)));
			if (clipboard) {
				EmfPaintDevice emf(size);
				QPainter p(&emf);
				paint(&p, QRectF(0, 0, size.width(), size.height()));
				return true;
			}
			QByteArray data;
			{
				// The metafile is written to a named file, so it takes a detour over a temporary
				// one. That file is closed for the device to write it, and is removed at the end
				// of this scope, after its content has been read.
				QTemporaryFile tmp(QDir::tempPath() + "/vlr_sketch_XXXXXX.emf");
				if (!tmp.open()) {
					errorText = tr("Cannot write the file '%1'.").arg(QDir::toNativeSeparators(fileName));
					return false;
				}
				const QString tmpName = tmp.fileName();
				tmp.close();
				{
					EmfPaintDevice emf(size, tmpName);
					{
						QPainter p(&emf);
						paint(&p, QRectF(0, 0, size.width(), size.height()));
					}
					// The painter has to be gone before the device is finished.
					if (!emf.finish()) {
						errorText = emf.errorString();
						return false;
					}
				}
				QFile in(tmpName);
				if (in.open(QIODevice::ReadOnly))
					data = in.readAll();
			}
			if (data.isEmpty()) {
				errorText = tr("Cannot write the file '%1'.").arg(QDir::toNativeSeparators(fileName));
				return false;
			}
			return save(fileName, data, errorText);
		}
		case F_PNG: break;
	}
	// With d = 1000 and ratio 0.5 the margin is 20, the drawing 960 x 480 and the picture 1000 x
	// 520.
	const double m = 0.02 * d;
	const double w = d - 2 * m;
	const double c = w * ratio;
	QPixmap pm(static_cast<int>(d), std::max(1, static_cast<int>(c + 2 * m)));
	pm.fill(Qt::white);
	{
		QPainter p(&pm);
		p.setRenderHint(QPainter::Antialiasing);
		paint(&p, QRectF(m, m, w, c));
	}
	if (clipboard) {
		QApplication::clipboard()->setPixmap(pm);
		return true;
	}
	QByteArray data;
	QBuffer buffer(&data);
	buffer.open(QIODevice::WriteOnly);
	const QByteArray fmt = QFileInfo(fileName).suffix().toLatin1().toUpper();
	// The file's suffix picks the image format; if that cannot be saved, PNG is tried.
	if (!pm.save(&buffer, fmt.isEmpty() ? "PNG" : fmt.constData()) && !pm.save(&buffer, "PNG")) {
		errorText = tr("Cannot write the file '%1'.").arg(QDir::toNativeSeparators(fileName));
		return false;
	}
	return save(fileName, data, errorText);
}

} // namespace VlrSketchExport
