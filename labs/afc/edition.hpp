#pragma once
// The two editions of the amplitude-phase lab. Edition 3.2 (afc_lab) works on the 57
// transfer functions of the catalogue; edition 2.2 (afc_lab_v22) on the first 22, where the
// A(w) expression kind and the phase kind equal the transfer function's number, so that its
// renderers are called with tf itself and draw nothing for a number of 23 or more.
namespace afc {

enum class Edition { V32, V22 };

inline constexpr int V22_TF_COUNT = 22;

// Whether n, a transfer function or a kind numbered 1..last in edition 3.2, is one of the
// edition's.
constexpr bool in_edition(int n, int last, Edition edition) {
    return n >= 1 && n <= (edition == Edition::V22 ? V22_TF_COUNT : last);
}

}  // namespace afc
