#pragma once

#include "sound/Track.h"

#include <complex>

namespace studio {

using Spectrum = std::vector<std::complex<double>>;

// The discrete Fourier transform, in place; the size is a power of two.
void transform(Spectrum&);

// The energy of both sides together in each of `bands` bands from 60 Hz to 16 kHz, even in octaves, of a Hann window
// of `size` samples centred on a sample.
std::vector<double> bandEnergies(const Track&, std::ptrdiff_t centre, std::size_t size, int bands);

// A sound's spectrogram, squeezed to a fixed grid of times and bands, in dB under its loudest cell, so that two takes
// of one gesture at other lengths and levels come out alike.
std::vector<float> signatureOf(const Track&);

} // namespace studio
