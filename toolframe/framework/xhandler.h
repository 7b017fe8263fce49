// Handler tables of framework windows and dialogs: one member function of
// the owner class per message number, command identifier, or control
// identifier with notification code.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <map>
#include "xhandler_keys.h"

// Receives the message's two parameters and a handled flag that the table
// presets to TRUE; returns the message result.
template <class T>
using XHandler = LRESULT (T::*)(WPARAM wParam, LPARAM lParam, BOOL& bHandled);

// What the three tables share: the map and the object handlers run on.
template <class T, class Key>
class XHandlerTable {
public:
    XHandlerTable() = default;
    // A table belongs to its owner object and is never shared with a copy.
    XHandlerTable(const XHandlerTable&) = delete;
    XHandlerTable& operator=(const XHandlerTable&) = delete;

    void SetOwner(T* owner) { m_pOwner = owner; }

    std::map<Key, XHandler<T>> m_map;
    T* m_pOwner = nullptr;

protected:
    ~XHandlerTable() = default;

    // The handler's result with bHandled preset; 0 and bHandled untouched when none.
    LRESULT Call(Key key, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
    {
        auto it = m_map.find(key);
        if (it == m_map.end() || !m_pOwner)
            return 0;
        bHandled = TRUE;
        return (m_pOwner->*(it->second))(wParam, lParam, bHandled);
    }
};

template <class T>
class XCommandT : public XHandlerTable<T, uint32_t> {
public:
    void Add(UINT id, XHandler<T> fn) { this->m_map[CommandKey(id)] = fn; }
    LRESULT Dispatch(WPARAM wParam, LPARAM lParam, BOOL& bHandled)
    {
        return this->Call(CommandKey(static_cast<uint32_t>(wParam)), wParam, lParam, bHandled);
    }
};

template <class T>
class XMessageT : public XHandlerTable<T, uint32_t> {
public:
    void Add(UINT msg, XHandler<T> fn) { this->m_map[msg] = fn; }
    LRESULT Dispatch(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
    {
        return this->Call(msg, wParam, lParam, bHandled);
    }
};

template <class T>
class XNotifyT : public XHandlerTable<T, uint64_t> {
public:
    void Add(int idCtrl, UINT code, XHandler<T> fn)
    {
        this->m_map[NotifyKey(static_cast<uint32_t>(idCtrl), code)] = fn;
    }
    // lParam is the sender's NMHDR; a notification without one matches nothing.
    LRESULT Dispatch(WPARAM idCtrl, LPARAM pnmh, BOOL& bHandled)
    {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(pnmh);
        if (!header)
            return 0;
        return this->Call(NotifyKey(static_cast<uint32_t>(idCtrl), header->code), idCtrl, pnmh,
                          bHandled);
    }
};

// The three tables of a window or dialog class T, every handler run on the T object.
template <class T>
class XHandlerTables {
public:
    XCommandT<T> m_cmdTable;
    XMessageT<T> m_msgTable;
    XNotifyT<T> m_notifyTable;

protected:
    explicit XHandlerTables(T* owner)
    {
        m_cmdTable.SetOwner(owner);
        m_msgTable.SetOwner(owner);
        m_notifyTable.SetOwner(owner);
    }
    ~XHandlerTables() = default;
};
