// The Windows build has no Dear ImGui library: the add-on uses only <imgui.h>, and the scripted table only
// needs a real ImGuiIO object to hand out. These are the two pieces of the library that object needs: its
// constructor, here with every field zero (nothing on Windows reads a field the add-on did not write), and
// the allocator its character queue frees with. Built on Windows only; natively the library provides both.

#include <imgui.h>

#include <cstdlib>

ImGuiIO::ImGuiIO()
    : ConfigFlags(), BackendFlags(), DisplaySize(), DeltaTime(), IniSavingRate(), IniFilename(),
      LogFilename(), MouseDoubleClickTime(), MouseDoubleClickMaxDist(), MouseDragThreshold(), KeyMap(),
      KeyRepeatDelay(), KeyRepeatRate(), UserData(), Fonts(), FontGlobalScale(), FontAllowUserScaling(),
      FontDefault(), DisplayFramebufferScale(), MouseDrawCursor(), ConfigMacOSXBehaviors(),
      ConfigInputTextCursorBlink(), ConfigDragClickToInputText(), ConfigWindowsResizeFromEdges(),
      ConfigWindowsMoveFromTitleBarOnly(), ConfigMemoryCompactTimer(), BackendPlatformName(),
      BackendRendererName(), BackendPlatformUserData(), BackendRendererUserData(), BackendLanguageUserData(),
      GetClipboardTextFn(), SetClipboardTextFn(), ClipboardUserData(), ImeSetInputScreenPosFn(),
      ImeWindowHandle(), MousePos(), MouseDown(), MouseWheel(), MouseWheelH(), KeyCtrl(), KeyShift(),
      KeyAlt(), KeySuper(), KeysDown(), NavInputs(), WantCaptureMouse(), WantCaptureKeyboard(),
      WantTextInput(), WantSetMousePos(), WantSaveIniSettings(), NavActive(), NavVisible(), Framerate(),
      MetricsRenderVertices(), MetricsRenderIndices(), MetricsRenderWindows(), MetricsActiveWindows(),
      MetricsActiveAllocations(), MouseDelta(), WantCaptureMouseUnlessPopupClose(), KeyMods(), KeyModsPrev(),
      MousePosPrev(), MouseClickedPos(), MouseClickedTime(), MouseClicked(), MouseDoubleClicked(),
      MouseClickedCount(), MouseClickedLastCount(), MouseReleased(), MouseDownOwned(),
      MouseDownOwnedUnlessPopupClose(), MouseDownDuration(), MouseDownDurationPrev(),
      MouseDragMaxDistanceAbs(), MouseDragMaxDistanceSqr(), KeysDownDuration(), KeysDownDurationPrev(),
      NavInputsDownDuration(), NavInputsDownDurationPrev(), PenPressure(), AppFocusLost(),
      InputQueueSurrogate(), InputQueueCharacters() {}

void* ImGui::MemAlloc(size_t size) {
    return std::malloc(size);
}

void ImGui::MemFree(void* ptr) {
    std::free(ptr);
}
