// Image and Bitmap operations that combine calls, convert GUID text or read and build GDI+ blocks.
#include "gdiplus/image.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <vector>

#include "gdiplus/brush.h"
#include "gdiplus/encoders.h"
#include "gdiplus/graphics.h"
#include "gdiplus/guid_text.h"

namespace gdip {

namespace {

// Points into the byte set's own storage, so the set must live while GDI+ uses the pointer. Calls
// such as `AsGuid(TextToGuid(dimension))` are covered because the temporary lasts until the full
// call expression ends.
const GUID* AsGuid(const runtime::ByteSet& guid) { return reinterpret_cast<const GUID*>(guid.Data()); }

// The class id of the encoder of `format`; all zero when no encoder has that format.
runtime::ByteSet EncoderClsid(std::string_view format) {
  // The format is looked up as GUID text, and that text is then turned into the GUID's bytes,
  // which AsGuid can hand to GDI+.
  return TextToGuid(EncoderClsidForFormat(format));
}

// The block GDI+ reads encoder parameters from: the list's count, then one EncoderParameter per
// item. It borrows the items' value bytes, so the list outlives the call that reads the block.
class EncoderParameterBlock {
 public:
  explicit EncoderParameterBlock(const EncoderParameterList* list) {
    if (list == nullptr) return;
    // Room for `count` parameters even when the list holds fewer items: GDI+ reads `count`.
    const size_t entries = std::max<size_t>(list->count, static_cast<size_t>(list->items.Count()));
    // `kFirst` bytes hold the header, and the EncoderParameter array starts right after it.
    block_.resize(kFirst + entries * sizeof(Gdiplus::EncoderParameter));
    // The leading Count field takes `count` as given, not the number of items written below.
    std::memcpy(block_.data(), &list->count, sizeof list->count);
    size_t offset = kFirst;
    for (const EncoderParameterItem& item : list->items) {
      Gdiplus::EncoderParameter parameter{};
      // The item's GUID text is turned into bytes and copied into the native struct's Guid.
      std::memcpy(&parameter.Guid, TextToGuid(item.guid).Data(), sizeof parameter.Guid);
      parameter.NumberOfValues = item.numberOfValues;
      parameter.Type = static_cast<ULONG>(item.valueType);
      // The native struct takes a non-const pointer, but the block only borrows the item's bytes.
      // They must stay unchanged and alive until GDI+ has read the block.
      parameter.Value = const_cast<uint8_t*>(item.value.Data());
      // Each parameter is copied into the byte vector at its running offset, one slot after
      // another.
      std::memcpy(block_.data() + offset, &parameter, sizeof parameter);
      offset += sizeof parameter;
    }
  }

  // The block, or null when no parameters were given.
  const Gdiplus::EncoderParameters* Get() const {
    // A non-null list with no parameters still yields a non-null block, with Count 0.
    return block_.empty() ? nullptr : reinterpret_cast<const Gdiplus::EncoderParameters*>(block_.data());
  }

 private:
  // The offset of the Parameter array inside EncoderParameters. Using offsetof accounts for any
  // padding the platform puts after Count.
  static constexpr size_t kFirst = offsetof(Gdiplus::EncoderParameters, Parameter);
  std::vector<uint8_t> block_;
};

// Bytes of `count` values of type `type`; 0 for pointers and types beyond those GDI+ names, whose
// values are left empty.
size_t EncoderValueBytes(EncoderValueType type, uint32_t count) {
  // By type: byte, ASCII, short, long, rational, long range, undefined, rational range.
  static constexpr size_t kSizes[] = {0, 1, 1, 2, 4, 8, 8, 1, 16};
  const auto index = static_cast<size_t>(type);
  // The size is looked up by the numeric value of the type. Example: index 4 with count 3 gives 4
  // * 3 = 12 bytes. Any index past the table gives 0.
  return index < std::size(kSizes) ? kSizes[index] * count : 0;
}

// Leaves the status of the last call given to Keep in LastGdipStatus when it goes, after the
// temporaries declared below it have been deleted (their deletions store no status of their own).
class DecisiveStatus {
 public:
  DecisiveStatus() = default;
  DecisiveStatus(const DecisiveStatus&) = delete;
  DecisiveStatus& operator=(const DecisiveStatus&) = delete;
  // Runs after the destructors of the objects declared after this one, so this store is the last
  // write to LastGdipStatus.
  ~DecisiveStatus() { LastGdipStatus = status_; }

  bool Keep(bool ok) {
    // Captures the status right after the call whose result is passed in. Later calls whose
    // results are not kept cannot change what the destructor restores.
    status_ = LastGdipStatus;
    return ok;
  }

 private:
  // Stays kOk when Keep is never called.
  int status_ = kOk;
};

// A GDI+ matrix for one composition, deleted when it goes (the layer has no matrix class). Its
// transforms are prepended and store no status.
class ScratchMatrix : public NativeWrapper {
 public:
  ScratchMatrix() = default;
  // Calls this class's Destroy directly, so the GDI+ matrix is deleted whenever the wrapper goes.
  ~ScratchMatrix() override { ScratchMatrix::Destroy(); }

  void Destroy() override {
    if (matrix_ != nullptr) flat::Invoke(GDIP_FLAT(GdipDeleteMatrix), matrix_);
    SetNative(nullptr);
  }
  // Create obtains the new matrix and hands the pointer to StoreNative, which keeps it in
  // `matrix_`.
  bool GdipCreateMatrix() { return Create(GDIP_FLAT(GdipCreateMatrix)); }
  void Translate(REAL dx, REAL dy) {
    // With Prepend, this translation acts on points before every transform already in the matrix.
    flat::Invoke(GDIP_FLAT(GdipTranslateMatrix), matrix_, dx, dy, MatrixOrder::Prepend);
  }
  void Rotate(REAL angle) {
    flat::Invoke(GDIP_FLAT(GdipRotateMatrix), matrix_, angle, MatrixOrder::Prepend);
  }

 protected:
  void StoreNative(void* pointer) override { matrix_ = static_cast<Gdiplus::GpMatrix*>(pointer); }

 private:
  Gdiplus::GpMatrix* matrix_ = nullptr;
};

}  // namespace

// Image

bool Image::GdipDisposeImage() {
  // With nothing loaded there is nothing to dispose. It returns false and records no status.
  if (image_ == nullptr) return false;
  // The image is disposed before its stream is released, because GDI+ may read the stream for as
  // long as the image lives.
  const int status = flat::Invoke(GDIP_FLAT(GdipDisposeImage), image_);
  stream_.Release();
  SetNative(nullptr);
  // Record stores the disposal's status and reports whether it succeeded.
  return Record(status);
}

bool Image::GdipLoadImageFromFile(std::string_view fileName, bool colourManaged) {
  // The name is converted to wide text, and the wide overload does the loading.
  return GdipLoadImageFromFile(ToWideText(fileName), colourManaged);
}

bool Image::GdipLoadImageFromFile(const runtime::ByteSet& wideFileName, bool colourManaged) {
  return colourManaged ? Create(GDIP_FLAT(GdipLoadImageFromFileICM), WideData(wideFileName))
                       : Create(GDIP_FLAT(GdipLoadImageFromFile), WideData(wideFileName));
}

bool Image::LoadFromBytes(const runtime::ByteSet& bytes, bool colourManaged) {
  // The stream is a member, not a local, so it stays alive for the image's lifetime as GDI+ reads
  // from it.
  IStream* stream = stream_.CreateFromBytes(bytes);
  return colourManaged ? Create(GDIP_FLAT(GdipLoadImageFromStreamICM), stream)
                       : Create(GDIP_FLAT(GdipLoadImageFromStream), stream);
}

bool Image::GetEncoderParameterList(std::string_view format, EncoderParameterList& list) const {
  const runtime::ByteSet clsid = EncoderClsid(format);
  UINT size = 0;
  // The first call reports the size in bytes. If it fails, the function returns before `list` is
  // touched.
  if (!Action(GDIP_FLAT(GdipGetEncoderParameterListSize), image_, AsGuid(clsid), &size)) return false;
  constexpr size_t kFirst = offsetof(Gdiplus::EncoderParameters, Parameter);
  // The buffer is never smaller than the header, so reading Count below stays inside it even if
  // GDI+ reports a smaller size.
  std::vector<uint8_t> buffer(std::max<size_t>(size, kFirst));
  if (!Action(GDIP_FLAT(GdipGetEncoderParameterList), image_, AsGuid(clsid), size,
              reinterpret_cast<Gdiplus::EncoderParameters*>(buffer.data()))) {
    return false;
  }
  uint32_t count = 0;
  // Count is read with memcpy from the start of the filled buffer.
  std::memcpy(&count, buffer.data(), sizeof count);
  list.count = count;
  // `list.count` and the array size both come from Count, even when fewer entries fit in the
  // buffer.
  list.items = runtime::CountedArray<EncoderParameterItem>(static_cast<int>(count));
  for (uint32_t i = 0; i < count; ++i) {
    const size_t offset = kFirst + i * sizeof(Gdiplus::EncoderParameter);
    // Example: a buffer with room for one entry but Count 2 fills the first item and leaves the
    // second as the new array made it.
    if (offset + sizeof(Gdiplus::EncoderParameter) > buffer.size()) break;  // a short answer
    Gdiplus::EncoderParameter parameter{};
    std::memcpy(&parameter, buffer.data() + offset, sizeof parameter);
    // The array's indices start at 1, so entry i goes to slot i + 1.
    EncoderParameterItem& item = list.items[static_cast<int>(i) + 1];
    item.guid = GuidToText(runtime::ByteSet(&parameter.Guid, sizeof parameter.Guid));
    item.numberOfValues = parameter.NumberOfValues;
    item.valueType = static_cast<EncoderValueType>(parameter.Type);
    if (parameter.Value != nullptr) {
      // The value bytes point into GDI+'s answer in `buffer`, which is freed on return, so they
      // are copied here. Pointer and unknown types give 0 bytes.
      item.value = runtime::ByteSet(parameter.Value,
                                    EncoderValueBytes(item.valueType, parameter.NumberOfValues));
    }
  }
  return true;
}

bool Image::SaveToFile(std::string_view fileName, std::optional<std::string_view> format,
                       const EncoderParameterList* parameters) const {
  return SaveToFile(ToWideText(fileName), format, parameters);
}

bool Image::SaveToFile(const runtime::ByteSet& wideFileName, std::optional<std::string_view> format,
                       const EncoderParameterList* parameters) const {
  // Without a format, the BMP encoder is used.
  const runtime::ByteSet clsid = EncoderClsid(format.value_or(kBmpFormat));
  // The block lives until the end of the function, past the save that reads it.
  const EncoderParameterBlock block(parameters);
  return Action(GDIP_FLAT(GdipSaveImageToFile), image_, WideData(wideFileName), AsGuid(clsid),
                block.Get());
}

runtime::ByteSet Image::SaveToBytes(std::optional<std::string_view> format,
                                    const EncoderParameterList* parameters) const {
  // Without a format, the image is re-encoded in its own raw format.
  const runtime::Text chosen = format ? runtime::Text(*format) : GdipGetImageRawFormat();
  const runtime::ByteSet clsid = EncoderClsid(chosen);
  MemoryStream target;
  // The encoder writes into an initially empty stream.
  IStream* stream = target.CreateFromBytes(runtime::ByteSet());
  const EncoderParameterBlock block(parameters);
  // The result is not checked here. Action leaves the save's status in LastGdipStatus, and the
  // bytes read back reflect whatever was written.
  Action(GDIP_FLAT(GdipSaveImageToStream), image_, stream, AsGuid(clsid), block.Get());
  return target.ReadBytes();
}

bool Image::GdipSaveAdd(const EncoderParameterList& parameters) {
  // The block borrows the values in `parameters` for the duration of the call.
  const EncoderParameterBlock block(&parameters);
  return Action(GDIP_FLAT(GdipSaveAdd), image_, block.Get());
}

bool Image::GdipSaveAddImage(const Image& added, const EncoderParameterList& parameters) {
  const EncoderParameterBlock block(&parameters);
  return Action(GDIP_FLAT(GdipSaveAddImage), image_, added, block.Get());
}

SizeF Image::GdipGetImageDimension() const {
  SizeF size;
  // The size starts at zero and is returned as it stands after the call, whatever the status.
  Record(flat::Invoke(GDIP_FLAT(GdipGetImageDimension), image_, &size.Width, &size.Height));
  return size;
}

int Image::GdipGetImageBounds(RectF& bounds, Unit& unit) const {
  Record(flat::Invoke(GDIP_FLAT(GdipGetImageBounds), image_, &bounds, &unit));
  // This is the status Record has just stored.
  return LastGdipStatus;
}

runtime::Text Image::GdipGetImageRawFormat() const {
  // A buffer the size of a GUID, filled by GDI+ and then turned into GUID text.
  runtime::ByteSet format(sizeof(GUID));
  Record(flat::Invoke(GDIP_FLAT(GdipGetImageRawFormat), image_, reinterpret_cast<GUID*>(format.Data())));
  return GuidToText(format);
}

bool Image::GetPalette(Palette& palette) const {
  INT size = 0;
  // The palette size is in bytes.
  if (!Action(GDIP_FLAT(GdipGetImagePaletteSize), image_, &size)) return false;
  // Whole 32-bit values, at least flags and count.
  std::vector<uint32_t> buffer(std::max<size_t>((static_cast<size_t>(std::max(size, 0)) + 3) / 4, 2));
  // GDI+ is given the reported byte size, not the rounded-up buffer.
  if (!Action(GDIP_FLAT(GdipGetImagePalette), image_,
              reinterpret_cast<Gdiplus::ColorPalette*>(buffer.data()), size)) {
    return false;
  }
  palette.flags = buffer[0];
  palette.count = buffer[1];
  // Never copies past the buffer. Example: 16 bytes (4 words) with count 5 copies only 2 entries.
  const size_t available = std::min<size_t>(palette.count, buffer.size() - 2);
  // The array has `count` slots even when fewer entries were copied into it.
  palette.entries = runtime::CountedArray<uint32_t>(static_cast<int>(palette.count));
  std::copy_n(buffer.begin() + 2, available, palette.entries.begin());
  return true;
}

bool Image::SetPalette(Palette& palette) {
  // Flags, count, then `count` entries (zero where the palette holds fewer).
  const size_t entries = std::max<size_t>(palette.count, static_cast<size_t>(palette.entries.Count()));
  // The vector starts zeroed, which supplies the zero entries that pad a short palette.
  std::vector<uint32_t> block(2 + entries);
  block[0] = palette.flags;
  block[1] = palette.count;
  // Always fits, because `entries` is at least `palette.entries.Count()`.
  std::copy(palette.entries.begin(), palette.entries.end(), block.begin() + 2);
  const bool ok = Action(GDIP_FLAT(GdipSetImagePalette), image_,
                         reinterpret_cast<const Gdiplus::ColorPalette*>(block.data()));
  palette.flags = block[0];
  palette.count = block[1];
  return ok;
}

bool Image::GdipGetImageThumbnail(uint32_t width, uint32_t height, SameKind<Image> target) const {
  void* thumbnail = nullptr;
  // The two null arguments are the abort callback and its data.
  const bool ok = Record(flat::Invoke(GDIP_FLAT(GdipGetImageThumbnail), image_, width, height,
                                      &thumbnail, nullptr, nullptr));
  // The target takes whatever pointer came back, which is null if GDI+ wrote none.
  target.Get().SetNative(thumbnail);
  return ok;
}

uint32_t Image::GdipImageGetFrameCount(std::string_view dimension) const {
  // The dimension's GUID bytes are a temporary that lasts through the call.
  return Get<UINT>(GDIP_FLAT(GdipImageGetFrameCount), image_, AsGuid(TextToGuid(dimension)));
}

int Image::GetFrameDimensions(runtime::CountedArray<runtime::Text>& dimensions) const {
  UINT count = 0;
  if (!Action(GDIP_FLAT(GdipImageGetFrameDimensionsCount), image_, &count)) return 0;
  // `dimensions` is replaced only once the count is known.
  dimensions = runtime::CountedArray<runtime::Text>(static_cast<int>(count));
  std::vector<GUID> list(count);
  // This call's status is not checked. The count from the first call is returned either way.
  Action(GDIP_FLAT(GdipImageGetFrameDimensionsList), image_, list.data(), count);
  for (UINT i = 0; i < count; ++i) {
    // The array's indices start at 1, so GUID i goes to slot i + 1.
    dimensions[static_cast<int>(i) + 1] = GuidToText(runtime::ByteSet(&list[i], sizeof(GUID)));
  }
  return static_cast<int>(count);
}

bool Image::GdipImageSelectActiveFrame(std::string_view dimension, uint32_t index) {
  return Action(GDIP_FLAT(GdipImageSelectActiveFrame), image_, AsGuid(TextToGuid(dimension)), index);
}

bool Image::GetFrameDelays(runtime::CountedArray<int32_t>& delays) const {
  PropertyItem item;
  if (!GetPropertyItem(kFrameDelayProperty, item)) return false;
  // Each delay takes 4 bytes. Example: a length of 12 gives 3 delays.
  const int count = static_cast<int>(item.length / 4);
  delays = runtime::CountedArray<int32_t>(count);
  // The copy is capped at the bytes actually present in the value.
  std::memcpy(delays.Data(), item.value.Data(),
              std::min<size_t>(static_cast<size_t>(count) * 4, item.value.Size()));
  return true;
}

bool Image::GetPropertyItem(uint32_t id, PropertyItem& item) const {
  UINT size = 0;
  if (!Action(GDIP_FLAT(GdipGetPropertyItemSize), image_, id, &size)) return false;
  // GDI+ places the value right after the header, inside the same block.
  std::vector<uint8_t> buffer(std::max<size_t>(size, sizeof(Gdiplus::PropertyItem)));
  auto* native = reinterpret_cast<Gdiplus::PropertyItem*>(buffer.data());
  // The fields below are copied whether or not this call succeeded.
  const bool ok = Action(GDIP_FLAT(GdipGetPropertyItem), image_, id, size, native);
  item.id = native->id;
  item.length = native->length;
  item.type = native->type;
  // `value` points into `buffer`, which is freed on return, so its bytes are copied. A zeroed
  // header gives an empty value.
  item.value = native->value ? runtime::ByteSet(native->value, native->length) : runtime::ByteSet();
  return ok;
}

bool Image::SetPropertyItem(PropertyItem& item) {
  Gdiplus::PropertyItem native{};
  native.id = item.id;
  native.length = item.length;
  native.type = static_cast<WORD>(item.type);
  // GDI+ reads the item's own bytes for the duration of the call.
  native.value = item.value.Data();
  const bool ok = Action(GDIP_FLAT(GdipSetPropertyItem), image_, &native);
  item.id = native.id;
  item.length = native.length;
  item.type = native.type;
  return ok;
}

int Image::GetPropertyIdList(runtime::CountedArray<uint32_t>& ids) const {
  UINT count = 0;
  if (!Action(GDIP_FLAT(GdipGetPropertyCount), image_, &count)) return 0;
  ids = runtime::CountedArray<uint32_t>(static_cast<int>(count));
  // The ids are written directly into the array's storage, `count` of them. This call's status is
  // not checked.
  Action(GDIP_FLAT(GdipGetPropertyIdList), image_, count, ids.Data());
  return static_cast<int>(count);
}

// Bitmap

bool Bitmap::GdipDisposeImage() {
  // Tests `bitmap_`, which NativeChanged keeps in step with the image pointer.
  if (bitmap_ == nullptr) return false;
  const int status = flat::Invoke(GDIP_FLAT(GdipDisposeImage), bitmap_);
  // Bitmaps load through `bitmapStream_`, so that stream is the one released here.
  bitmapStream_.Release();
  SetNative(nullptr);
  return Record(status);
}

bool Bitmap::GdipLoadImageFromFile(std::string_view fileName, bool colourManaged) {
  return GdipLoadImageFromFile(ToWideText(fileName), colourManaged);
}

bool Bitmap::GdipLoadImageFromFile(const runtime::ByteSet& wideFileName, bool colourManaged) {
  // The bitmap-creating GDI+ calls make the native object a GpBitmap, which Bitmap operations
  // need.
  return colourManaged ? Create(GDIP_FLAT(GdipCreateBitmapFromFileICM), WideData(wideFileName))
                       : Create(GDIP_FLAT(GdipCreateBitmapFromFile), WideData(wideFileName));
}

bool Bitmap::LoadFromBytes(const runtime::ByteSet& bytes, bool colourManaged) {
  // The bitmap's own stream is used, and it is kept alive while the bitmap lives.
  IStream* stream = bitmapStream_.CreateFromBytes(bytes);
  return colourManaged ? Create(GDIP_FLAT(GdipCreateBitmapFromStreamICM), stream)
                       : Create(GDIP_FLAT(GdipCreateBitmapFromStream), stream);
}

bool Bitmap::GdipCreateBitmapFromGraphics(int32_t width, int32_t height, const Graphics& graphics) {
  return Create(GDIP_FLAT(GdipCreateBitmapFromGraphics), width, height, graphics);
}

runtime::OwnedGdiObject<HBITMAP> Bitmap::GdipCreateHBITMAPFromBitmap(ARGB background) const {
  HBITMAP made = nullptr;
  Record(flat::Invoke(GDIP_FLAT(GdipCreateHBITMAPFromBitmap), bitmap_, &made, background));
  // The owner takes `made`, which stays null when GDI+ made no bitmap.
  return runtime::OwnedGdiObject<HBITMAP>(made);
}

bool Bitmap::GdipCloneBitmapArea(const RectF& area, PixelFormat pixelFormat,
                                 SameKind<Bitmap> target) const {
  return Into(target, GDIP_FLAT(GdipCloneBitmapArea), area.X, area.Y, area.Width, area.Height,
              pixelFormat, bitmap_);
}

bool Bitmap::GdipCloneBitmapAreaI(const RectI& area, PixelFormat pixelFormat,
                                  SameKind<Bitmap> target) const {
  return Into(target, GDIP_FLAT(GdipCloneBitmapAreaI), area.X, area.Y, area.Width, area.Height,
              pixelFormat, bitmap_);
}

bool Bitmap::ApplyEffect(Effect& effect, RECT* area) {
  if (effect.AuxData() != nullptr) {
    Free(effect.AuxData());
    // Cleared right after freeing, so the effect never points at freed data.
    effect.SetAuxData(nullptr, 0);
  }
  void* auxData = nullptr;
  INT auxDataSize = 0;
  const bool ok = Action(GDIP_FLAT(GdipBitmapApplyEffect), bitmap_, effect.EffectPointer(), area,
                         effect.UsesAuxData() ? TRUE : FALSE, &auxData, &auxDataSize);
  // Handed over even when the call fails, possibly as null and 0.
  effect.SetAuxData(auxData, auxDataSize);
  return ok;
}

bool Bitmap::RotateInto(REAL angle, Bitmap& target, std::optional<ARGB> background,
                        std::optional<InterpolationMode> interpolationMode,
                        std::optional<SizeF> size) {
  // Declared first, so it is the last to go: the status of the last creation or of the draw.
  DecisiveStatus decisive;
  const auto width = static_cast<REAL>(GdipGetImageWidth());
  const auto height = static_cast<REAL>(GdipGetImageHeight());
  SizeF canvasSize;
  if (size) {
    canvasSize = *size;
  } else {
    // The size uses the angle truncated to whole degrees (45.7 becomes 45), while the drawing
    // below uses the exact angle.
    GetRotatedSize(width, height, static_cast<int32_t>(angle), canvasSize.Width, canvasSize.Height);
  }
  const REAL w = canvasSize.Width;
  const REAL h = canvasSize.Height;

  Bitmap canvas;
  // Example: a 100 x 50 bitmap at 90 degrees gives a 49 x 99 canvas. The sizes are truncated to
  // integers.
  if (!decisive.Keep(canvas.CreateBitmap(static_cast<int32_t>(w), static_cast<int32_t>(h)))) return false;
  // Matching resolutions make DrawImage, which scales by the resolution ratio, draw the source
  // pixel for pixel.
  canvas.GdipBitmapSetResolution(GdipGetImageHorizontalResolution(), GdipGetImageVerticalResolution());
  Graphics graphics;
  if (!decisive.Keep(graphics.GdipGetImageGraphicsContext(canvas))) return false;
  if (background) {
    SolidBrush brush;
    if (!decisive.Keep(brush.GdipCreateSolidFill(*background))) return false;
    // The fill's status is not kept.
    graphics.GdipFillRectangle(brush, 0, 0, w, h);
  }
  if (interpolationMode) graphics.GdipSetInterpolationMode(*interpolationMode);
  ScratchMatrix matrix;
  if (!decisive.Keep(matrix.GdipCreateMatrix())) return false;
  // Prepended, so a source point is first centred on the canvas, then turned about its centre.
  matrix.Translate(w / 2, h / 2);
  matrix.Rotate(angle);
  matrix.Translate(-w / 2, -h / 2);
  // Applied first, because it was prepended last. It moves the source so its centre sits on the
  // canvas centre. Example: 100 x 50 onto 49 x 99 shifts it by (-25.5, 24.5).
  matrix.Translate((w - width) / 2, (h - height) / 2);
  graphics.GdipSetWorldTransform(matrix);
  const bool drawn = decisive.Keep(graphics.GdipDrawImage(*this, 0, 0));
  graphics.GdipResetWorldTransform();
  // On any earlier return, `canvas` disposes its own bitmap and `target` is left untouched.
  target.SetNative(canvas.GetNative());
  // Cleared so the canvas's destructor does not dispose the bitmap the target now holds.
  canvas.SetNative(nullptr);  // the canvas now belongs to the target
  return drawn;
}

void Bitmap::GetRotatedSize(REAL width, REAL height, int32_t angle, REAL& rotatedWidth,
                            REAL& rotatedHeight) {
  // Converts degrees to radians.
  const auto radians = static_cast<REAL>(angle * 3.1415926535 / 180);
  const REAL sine = std::sin(radians);
  const REAL cosine = std::cos(radians);
  const REAL halfWidth = (width - 1) / 2;
  const REAL halfHeight = (height - 1) / 2;
  // Corners 0 and 3 are opposite each other, as are corners 1 and 2.
  const PointF corners[4] = {
      {-halfWidth, halfHeight}, {halfWidth, halfHeight}, {-halfWidth, -halfHeight}, {halfWidth, -halfHeight}};
  PointF turned[4];
  for (int i = 0; i < 4; ++i) {
    // Each corner is turned about the centre by the angle.
    turned[i].X = cosine * corners[i].X + sine * corners[i].Y;
    turned[i].Y = cosine * corners[i].Y - sine * corners[i].X;
  }
  // The extent is the larger horizontal span of the two turned diagonals. Example: 100 x 50 at 90
  // degrees gives half-sizes 49.5 and 24.5, so both spans are 49.
  rotatedWidth = std::max(std::fabs(turned[3].X - turned[0].X), std::fabs(turned[2].X - turned[1].X));
  // The same comparison on the vertical spans gives 99 for that example.
  rotatedHeight = std::max(std::fabs(turned[3].Y - turned[0].Y), std::fabs(turned[2].Y - turned[1].Y));
}

}  // namespace gdip
